/*
 * Loads the whole settings table into a map when the store opens, then answers reads from that
 * map. Setters and deletes change the map and note the key in unsaved_; save() pairs the noted
 * keys with their current values and hands the batch to the SettingsWriter. The connection passes
 * to that writer once schema and load have both succeeded. Without a writer the map still works,
 * but no key is noted and nothing is saved. The containers here have no lock of their own, so one
 * thread at a time may use the store.
 */
#include "engine/settings_store.h"

#include <sqlite3.h>

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/number_text.h"
#include "engine/sqlite_statement.h"

namespace engine {
namespace {

using Value = SettingValue;

// The value column has no declared type, so SQLite keeps each value's own type (integer, real,
// text) and that type is the setting's type.
constexpr const char* kSchema =
    "PRAGMA synchronous = FULL;"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";

// Long enough for another copy of the app to finish a save.
constexpr int kBusyTimeoutMs = 1000;

// The text is fetched before its length, because fetching it may convert the value and the byte
// count must describe the converted form. A NULL column gives an empty string, and zero bytes
// inside the text are kept.
std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    return std::string(text, sqlite3_column_bytes(statement, column));
}

// Only values this store could have written; anything else (edited by hand, out of range) is
// reported as unreadable.
bool readValue(sqlite3_stmt* statement, int column, Value& out) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 number = sqlite3_column_int64(statement, column);
            // Checked before narrowing, so 2147483648 is refused instead of turning into some
            // other int.
            if (number < INT_MIN || number > INT_MAX) return false;
            out = int(number);
            return true;
        }
        case SQLITE_FLOAT: {
            double number = sqlite3_column_double(statement, column);
            // A finite double beyond the float range, such as 1e39, is refused because it has no
            // float counterpart; an infinity passes and stays one.
            if (std::isfinite(number) && std::abs(number) > FLT_MAX) return false;
            out = float(number);
            return true;
        }
        case SQLITE_TEXT:
            out = columnText(statement, column);
            return true;
    }
    // A NULL or a blob ends here, and so does a NaN, which SQLite stores as NULL.
    return false;
}

// The whole part of a number that fits an int, toward zero as SQLite's own integer reading does.
std::optional<int> wholePart(double number) {
    // The bounds are exclusive and one past the int limits, since truncation still brings
    // 2147483647.9 down to INT_MAX. Written as a negated test, it refuses NaN as well.
    if (!(number > double(INT_MIN) - 1 && number < double(INT_MAX) + 1)) return std::nullopt;
    return int(number);
}

// The integer that a stored value stands for, if any.
std::optional<int> asInt(const Value& value) {
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const float* f = std::get_if<float>(&value)) return wholePart(*f);
    const std::string& text = std::get<std::string>(value);
    const char* end = text.data() + text.size();
    int whole = 0;
    // The number must use up the whole text: "12" is taken here, while "2.5" stops at the point
    // and is left to the parseDouble step.
    if (auto r = std::from_chars(text.data(), end, whole); r.ec == std::errc() && r.ptr == end)
        return whole;
    if (std::optional<double> number = parseDouble(text)) return wholePart(*number);
    return std::nullopt;
}

std::string toText(const Value& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) return shortestText(*f);
    return std::get<std::string>(value);
}

// What a file's content is to blame for; a file that cannot be opened, read or locked is not.
bool isDamage(int code) {
    // Extended result codes keep the primary code in their low byte: 779 (SQLITE_CORRUPT_INDEX)
    // becomes 11, SQLITE_CORRUPT.
    code &= 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

std::string unreadable(std::string_view key) {
    return "settings: dropping unreadable value of \"" + std::string(key) + "\"";
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file, Log& log)
    : file_(std::move(file)), log_(log) {
    open();
}

SettingsStore::~SettingsStore() {
    save();
    if (!writer_) return;
    // finish() has to come before the reports and the count are read. While a try is under way its
    // changes are out of the writer's pending set, so unwritten() would miss them.
    writer_->finish();
    logWriterReports();
    if (std::size_t left = writer_->unwritten())
        log_.error("settings: " + std::to_string(left) + (left == 1 ? " change" : " changes") +
                   " could not be saved to " + file_.string() + ": " + writer_->lastError());
}

void SettingsStore::open() {
    std::error_code error;
    // A failure here is not reported on its own; the attempt to open the file then fails and logs
    // the reason.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    sqlite3* db = nullptr;
    OpenResult result = tryOpen(db);
    // There is one second try at most, and only if the damaged file was really moved; otherwise
    // the result stays Damaged and the store runs in memory.
    if (result == OpenResult::Damaged && moveAside()) result = tryOpen(db);
    if (result == OpenResult::Opened) {
        log_.info("settings: using " + file_.string());
        writer_ = std::make_unique<SettingsWriter>(db, file_.string());
    } else {
        log_.warning("settings: keeping settings in memory only; nothing will be saved");
    }
}

SettingsStore::OpenResult SettingsStore::tryOpen(sqlite3*& db) {
    int code =
        sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) code = sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (code == SQLITE_OK) code = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) code = load(db);
    if (code == SQLITE_OK) return OpenResult::Opened;

    // The message belongs to the connection, so it is copied before sqlite3_close. SQLite may hand
    // back a connection even when opening fails, which is why db is tested here and closed below.
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (int number = db ? sqlite3_system_errno(db) : 0)
        reason += " (" + std::error_code(number, std::generic_category()).message() + ")";
    log_.warning("settings: cannot use " + file_.string() + ": " + reason);
    sqlite3_close(db);
    db = nullptr;
    // load() may have read some rows before it failed; they must not leak into a second try or
    // into memory-only use.
    values_.clear();
    unsaved_.clear();
    // Only a file's content is to blame; a folder is left alone.
    std::error_code error;
    bool damaged = isDamage(code) && std::filesystem::is_regular_file(file_, error);
    return damaged ? OpenResult::Damaged : OpenResult::Unavailable;
}

int SettingsStore::load(sqlite3* db) {
    Statement select = prepare(db, "SELECT key, value FROM settings");
    if (!select) return sqlite3_errcode(db);
    int code;
    // The loop also ends on an error. Just SQLITE_DONE counts as success, so a table read halfway
    // fails the open as a whole.
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = columnText(select.get(), 0);
        if (Value value; readValue(select.get(), 1, value)) {
            values_.insert_or_assign(std::move(key), std::move(value));
        } else {
            log_.warning(unreadable(key));
            // Inserted directly because markUnsaved() ignores keys while there is no writer, and
            // none exists during loading. As the key is missing from values_, the next save
            // deletes its row.
            unsaved_.insert(std::move(key));
        }
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

bool SettingsStore::moveAside() {
    std::error_code error;
    std::filesystem::path target;
    // Takes the first free number: if ".damaged-1" exists, the file becomes ".damaged-2", so
    // earlier copies are not overwritten.
    for (int n = 1; target.empty() || std::filesystem::exists(target, error); ++n)
        target = std::filesystem::path(file_) += ".damaged-" + std::to_string(n);
    std::filesystem::rename(file_, target, error);
    if (error) {
        log_.warning("settings: cannot move damaged " + file_.string() +
                     " aside: " + error.message());
        return false;
    }
    // A journal left by the damaged file must not be played into the fresh one.
    std::filesystem::path journal = std::filesystem::path(file_) += "-journal";
    // The journal gets the moved file's name plus the same suffix, so SQLite still pairs the two.
    if (std::filesystem::exists(journal, error))
        std::filesystem::rename(journal, std::filesystem::path(target) += "-journal", error);
    log_.warning("settings: moved damaged " + file_.string() + " to " + target.string() +
                 "; starting fresh");
    return true;
}

void SettingsStore::save() {
    if (!writer_) return;
    SettingChanges changes;
    // What counts is the state at this moment: a key set twice goes out once with its last value,
    // and a key set and then deleted goes out as a removal.
    for (const std::string& key : unsaved_) {
        auto found = values_.find(key);
        changes.emplace(key, found != values_.end() ? std::optional(found->second) : std::nullopt);
    }
    unsaved_.clear();
    // Handed over even when empty, since the writer takes an empty batch as a request to retry
    // what failed earlier.
    writer_->write(std::move(changes));
}

void SettingsStore::flush() {
    save();
    // Waiting first means the outcome of this very save is among the reports logged next.
    if (writer_) writer_->flush();
    logWriterReports();
}

void SettingsStore::logWriterReports() {
    if (!writer_) return;
    for (const LogEntry& report : writer_->takeReports()) log_.write(report.level, report.text);
}

// Converts nothing: a key holding the int 1 gives getFloat() its fallback, and the stored value
// stays as it is.
template <typename T>
T SettingsStore::get(std::string_view key, T fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int SettingsStore::getInt(std::string_view key, int fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    if (std::optional<int> number = asInt(found->second)) return *number;
    log_.warning(unreadable(key));
    // Dropping the key keeps the warning from repeating at each read and removes the row with the
    // next save.
    drop(key);
    return fallback;
}

float SettingsStore::getFloat(std::string_view key, float fallback) const {
    return get(key, fallback);
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
    return get(key, std::string(fallback));
}

void SettingsStore::set(std::string_view key, Value value) {
    std::string name(key);
    // Must precede the insert below, which moves name away.
    markUnsaved(name);
    values_.insert_or_assign(std::move(name), std::move(value));
}

void SettingsStore::setInt(std::string_view key, int value) {
    set(key, value);
}
void SettingsStore::setFloat(std::string_view key, float value) {
    set(key, value);
}
void SettingsStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

bool SettingsStore::hasKey(std::string_view key) const {
    return values_.contains(key);
}

void SettingsStore::deleteKey(std::string_view key) {
    drop(key);
}

void SettingsStore::drop(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return;
    // Marked before erasing, because found->first dies with the entry. An absent key returns
    // earlier and so causes no write.
    markUnsaved(found->first);
    values_.erase(found);
}

void SettingsStore::deleteKeysWithPrefix(std::string_view prefix) {
    // Keys sharing a prefix sit together in sorted order, starting at the prefix itself.
    auto it = values_.lower_bound(prefix);
    // An empty prefix matches every key and clears the store.
    while (it != values_.end() && std::string_view(it->first).starts_with(prefix)) {
        markUnsaved(it->first);
        it = values_.erase(it);
    }
}

void SettingsStore::markUnsaved(const std::string& key) const {
    if (writer_) unsaved_.insert(key);
}

std::vector<std::pair<std::string, std::string>> SettingsStore::entries() const {
    std::vector<std::pair<std::string, std::string>> result;
    result.reserve(values_.size());
    for (const auto& [key, value] : values_) result.emplace_back(key, toText(value));
    return result;
}

std::filesystem::path SettingsStore::defaultFile() {
    std::filesystem::path base;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_DATA_HOME is to be ignored.
    if (dataHome && dataHome[0] == '/')
        base = dataHome;
    else if (home && home[0])
        base = std::filesystem::path(home) / ".local" / "share";
    // If neither variable is usable, base is empty and the path is relative to the working
    // directory.
    return base / "tumbleroo" / "settings.db";
}

}  // namespace engine
