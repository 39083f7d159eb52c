#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/log.h"
#include "engine/writer_thread.h"

struct sqlite3;

namespace engine {

using SettingValue = std::variant<int, float, std::string>;
// The new value of each changed key; none for a key to remove.
using SettingChanges = std::map<std::string, std::optional<SettingValue>, std::less<>>;

// Writes changes to the settings file on a thread of its own, so the frame never waits on the
// disk or on a lock held by another process (without threads, on the web, in the caller's). Each
// try is one transaction; changes that could not be written are kept and tried again with the next
// changes, a little later, and at the end.
class SettingsWriter {
  public:
    // Takes the open connection; file names it in the log lines.
    SettingsWriter(sqlite3* db, std::string file);
    ~SettingsWriter();
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    // Changes not handed yet replace those of the same keys; none at all asks for a retry.
    void write(SettingChanges changes);
    // Waits until everything handed so far has been tried.
    void flush();
    // Makes a last try, stops the thread and closes the connection.
    void finish();
    // Log lines since the last call, for the main thread to write.
    std::vector<LogEntry> takeReports();
    std::size_t unwritten() const;
    // Transactions written so far.
    std::uint64_t commits() const;
    std::string lastError() const;

  private:
    void writeOnce(std::unique_lock<std::mutex>& lock);
    // Returns SQLite's reason for a failure, empty when all was written.
    std::string tryWrite(const SettingChanges& changes);

    sqlite3* db_;
    const std::string file_;
    // Guarded by the thread's mutex.
    SettingChanges pending_;
    std::uint64_t commits_ = 0;
    bool failing_ = false;
    std::string lastError_;
    std::vector<LogEntry> reports_;
    // Last, so that it stops before what it writes goes.
    mutable WriterThread thread_;
};

}  // namespace engine
