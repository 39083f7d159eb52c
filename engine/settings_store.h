#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/settings_writer.h"

namespace engine {

// Typed values by key, kept in one small SQLite file. Reads come from memory; changes are
// buffered and handed by save() (and when the store closes) to a writer that puts them in the
// file off the caller's thread. When the file cannot be used the store logs why and keeps working
// in memory only.
class SettingsStore {
  public:
    // A file that SQLite finds damaged is moved aside to <file>.damaged-<n> and a fresh store
    // starts; one that cannot be opened or read is left alone.
    SettingsStore(std::filesystem::path file, Log& log);
    // Writes what is left, waiting for the file if need be; a change that still cannot be written
    // is logged as an error.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A value stored as a number of another type (text "2", real 2.5) reads as its whole part; any
    // other value is dropped.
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
    // Hands every change so far to the writer and returns at once.
    void save();
    // Saves and waits until the writer has tried to write every change so far.
    void flush();
    // Writes what the writer reported to the log; called on the log's thread once a frame.
    void logWriterReports();
    // Transactions written to the file so far: a platform that keeps a copy of it elsewhere (the
    // browser's storage) copies it after each.
    std::uint64_t commits() const { return writer_ ? writer_->commits() : 0; }
    // Every key with its value as text, sorted by key.
    std::vector<std::pair<std::string, std::string>> entries() const;
    // $XDG_DATA_HOME/tumbleroo/settings.db, else ~/.local/share/tumbleroo/settings.db.
    static std::filesystem::path defaultFile();

  private:
    using Value = SettingValue;
    enum class OpenResult { Opened, Damaged, Unavailable };

    void open();
    OpenResult tryOpen(sqlite3*& db);
    int load(sqlite3* db);
    bool moveAside();
    void set(std::string_view key, Value value);
    void drop(std::string_view key) const;
    void markUnsaved(const std::string& key) const;
    template <typename T>
    T get(std::string_view key, T fallback) const;

    std::filesystem::path file_;
    Log& log_;
    // Mutable because a read drops a value that proves unreadable.
    mutable std::map<std::string, Value, std::less<>> values_;
    // Keys changed since the last save; one missing from values_ is to be removed from the file.
    mutable std::set<std::string, std::less<>> unsaved_;
    // None when the settings are kept in memory only.
    std::unique_ptr<SettingsWriter> writer_;
};

}  // namespace engine
