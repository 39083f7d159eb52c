#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/log.h"

struct sqlite3;

namespace engine {

// Typed values by key, kept in one small SQLite file. Reads come from memory; changes are
// buffered and written in one transaction by save() (and when the store closes). When the file
// cannot be used the store logs why and keeps working in memory only.
class SettingsStore {
  public:
    // A damaged file is moved aside to <file>.damaged-<n> and a fresh store starts.
    SettingsStore(std::filesystem::path file, Log& log);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    // The prefix is matched literally.
    void deleteKeysWithPrefix(std::string_view prefix);
    // Once this returns, every change so far is on disk.
    void save();
    // Every key with its value as text, sorted by key.
    std::vector<std::pair<std::string, std::string>> entries() const;
    // $XDG_DATA_HOME/tumbleroo/settings.db, else ~/.local/share/tumbleroo/settings.db.
    static std::filesystem::path defaultFile();

  private:
    using Value = std::variant<int, float, std::string>;
    enum class OpenResult { Opened, Damaged, Unavailable };

    void open();
    OpenResult tryOpen();
    int load();
    bool moveAside();
    bool writeUnsaved();
    void closeDatabase();
    void set(std::string_view key, Value value);
    void markUnsaved(const std::string& key);
    template <typename T>
    T get(std::string_view key, T fallback) const;

    std::filesystem::path file_;
    Log& log_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    // Keys changed since the last save; one missing from values_ is to be removed from the file.
    std::set<std::string, std::less<>> unsaved_;
    bool saveFailing_ = false;
};

}  // namespace engine
