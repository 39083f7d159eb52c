/*
 * Collects changed settings in memory and puts them in a SQLite table, one transaction for each
 * try. write() merges changes into pending_ and tells the WriterThread, whose work is writeOnce():
 * it takes the whole batch, lets go of the mutex while tryWrite() uses the database, then counts a
 * commit or puts the batch back. The mutex is the thread object's own and guards everything both
 * sides touch. finish() must stop the thread before it closes the connection, since the thread
 * writes through it.
 */
#include "engine/settings_writer.h"

#include <sqlite3.h>

#include <utility>

#include "engine/sqlite_statement.h"

namespace engine {
namespace {

// Long enough for another copy of the app to finish a save; a write that still finds the file
// locked is tried again later.
constexpr int kBusyTimeoutMs = 1000;

// SQLITE_TRANSIENT makes SQLite copy the text, so the binding does not depend on how long the
// string lives.
int bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

int bindValue(sqlite3_stmt* statement, int index, const SettingValue& value) {
    if (const int* i = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *i);
    if (const float* f = std::get_if<float>(&value))
        return sqlite3_bind_double(statement, index, *f);
    // Only a string is left here; another type added to SettingValue needs its own branch above,
    // or std::get throws.
    return bindText(statement, index, std::get<std::string>(value));
}

}  // namespace

SettingsWriter::SettingsWriter(sqlite3* db, std::string file)
    : db_(db),
      file_(std::move(file)),
      thread_([this](std::unique_lock<std::mutex>& lock) { writeOnce(lock); },
              [this] { return failing_ && !pending_.empty(); }) {
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
}

SettingsWriter::~SettingsWriter() {
    finish();
}

void SettingsWriter::write(SettingChanges changes) {
    std::unique_lock lock(thread_.mutex());
    // An empty call still goes on while older changes wait, so save() without new changes can
    // prompt another try.
    if (changes.empty() && pending_.empty()) return;
    // The newest change of a key wins: 3 waiting and then 5 leaves 5, and a removal replaces a
    // waiting value too.
    for (auto& [key, value] : changes) pending_.insert_or_assign(key, std::move(value));
    thread_.handed(lock);
}

void SettingsWriter::flush() {
    thread_.flush();
}

void SettingsWriter::finish() {
    // A null db_ marks the work as done, so the destructor may follow an explicit finish().
    if (!db_) return;
    thread_.stop();
    sqlite3_close(db_);
    db_ = nullptr;
}

std::vector<LogEntry> SettingsWriter::takeReports() {
    std::lock_guard lock(thread_.mutex());
    return std::exchange(reports_, {});
}

// A batch that writeOnce() is busy writing is not counted; it counts again if it fails.
std::size_t SettingsWriter::unwritten() const {
    std::lock_guard lock(thread_.mutex());
    return pending_.size();
}

std::uint64_t SettingsWriter::commits() const {
    std::lock_guard lock(thread_.mutex());
    return commits_;
}

std::string SettingsWriter::lastError() const {
    std::lock_guard lock(thread_.mutex());
    return lastError_;
}

// Entered and left with the mutex held; it is free only during the database work, so write() need
// not wait for the disk.
void SettingsWriter::writeOnce(std::unique_lock<std::mutex>& lock) {
    if (pending_.empty()) return;
    SettingChanges changes = std::exchange(pending_, {});
    lock.unlock();
    std::string error = tryWrite(changes);
    lock.lock();
    if (error.empty()) {
        ++commits_;
        // failing_ still tells how the previous try went, so a success is reported only when it
        // ends a run of failures.
        if (failing_) reports_.push_back({LogLevel::Info, "settings: saved to " + file_});
        failing_ = false;
    } else {
        // What changed meanwhile is newer than what failed.
        for (auto& [key, value] : changes) pending_.try_emplace(key, std::move(value));
        // One line for each run of failures with the same reason.
        if (!failing_ || error != lastError_)
            reports_.push_back({LogLevel::Warning, "settings: cannot save to " + file_ + ": " +
                                                       error + "; will try again"});
        failing_ = true;
        lastError_ = std::move(error);
    }
}

std::string SettingsWriter::tryWrite(const SettingChanges& changes) {
    // The reason is read at once: finalising or rolling back resets it.
    auto failure = [this] {
        std::string reason = sqlite3_errmsg(db_);
        // Autocommit is off only inside a transaction, so nothing is rolled back when BEGIN failed
        // or SQLite already rolled back itself.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return reason;
    };
    // IMMEDIATE asks for the write lock at once, so a locked file shows up before any row is
    // changed.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return failure();
    Statement upsert = prepare(db_, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)");
    if (!upsert) return failure();
    Statement remove = prepare(db_, "DELETE FROM settings WHERE key = ?1");
    if (!remove) return failure();
    for (const auto& [key, value] : changes) {
        sqlite3_stmt* statement = value ? upsert.get() : remove.get();
        // Both statements serve many keys, and SQLite refuses new bindings on a stepped statement
        // until it is reset.
        sqlite3_reset(statement);
        if (bindText(statement, 1, key) != SQLITE_OK) return failure();
        if (value && bindValue(statement, 2, *value) != SQLITE_OK) return failure();
        if (sqlite3_step(statement) != SQLITE_DONE) return failure();
    }
    // A COMMIT that finds the file busy leaves the transaction open; failure() ends it, or the
    // next BEGIN would fail.
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return failure();
    return {};
}

}  // namespace engine
