/*
 * Keeps the latest bytes for each file in a pending map and writes them in batches through the
 * WriterThread. A batch moves from pending_ to writing_ while it is on its way to the disk, and
 * what fails goes back to pending_. Both maps, failing_ and reports_ are shared under the thread's
 * mutex. Messages gather in reports_ until logReports() passes them to the log, so the writing
 * code itself does not touch the log.
 */
#include "engine/file_writer.h"

#include <utility>

namespace engine {

FileWriter::FileWriter(Log& log)
    : log_(log),
      thread_([this](std::unique_lock<std::mutex>& lock) { writeOnce(lock); },
              [this] { return !failing_.empty() && !pending_.empty(); }) {}

// The thread stops first, so the loop below can read pending_ and failing_ without the lock.
// Whatever is still pending then has failed its last try.
FileWriter::~FileWriter() {
    thread_.stop();
    logReports();
    for (const auto& [file, bytes] : pending_)
        log_.error("files: " + file.string() + " could not be saved: " + failing_);
}

void FileWriter::write(const std::filesystem::path& file, std::vector<std::uint8_t> bytes) {
    std::unique_lock lock(thread_.mutex());
    // Replaces only bytes still waiting. A batch already being written holds its own pointers, so
    // the newer bytes go out after it.
    pending_.insert_or_assign(file,
                              std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)));
    thread_.handed(lock);
}

FileRead FileWriter::read(const std::filesystem::path& file, std::uint64_t maxBytes) const {
    {
        std::lock_guard lock(thread_.mutex());
        // pending_ is searched first because its bytes are newer than those in writing_ for the
        // same file.
        for (const auto* waiting : {&pending_, &writing_})
            if (auto it = waiting->find(file); it != waiting->end()) {
                if (it->second->size() > maxBytes) break;
                return {FileRead::Result::Read, *it->second, {}};
            }
    }
    return readFile(file, maxBytes);
}

void FileWriter::flush() {
    thread_.flush();
}

void FileWriter::logReports() {
    std::vector<LogEntry> reports;
    {
        std::lock_guard lock(thread_.mutex());
        // Taken out under the lock and logged after it is released, so logging does not hold up
        // the writer.
        reports = std::exchange(reports_, {});
    }
    for (const LogEntry& report : reports) log_.write(report.level, report.text);
}

void FileWriter::writeOnce(std::unique_lock<std::mutex>& lock) {
    writing_ = std::exchange(pending_, {});
    std::map<std::filesystem::path, std::string> failed;
    // The disk work runs unlocked, so write() and read() need not wait for it. writing_ changes
    // only under the lock, and read() still finds the batch there meanwhile.
    lock.unlock();
    for (const auto& [file, bytes] : writing_)
        if (std::string why = writeFileAtomically(file, *bytes); !why.empty())
            failed.emplace(file, std::move(why));
    lock.lock();
    for (auto& [file, why] : failed) {
        // What was handed meanwhile is newer than what failed.
        pending_.try_emplace(file, writing_.at(file));
        // One line for each run of failures with the same reason.
        if (why != failing_)
            reports_.push_back({LogLevel::Warning, "files: " + why + "; will try again"});
        failing_ = std::move(why);
    }
    // An empty batch proves nothing about the disk, so recovery is reported only after a batch
    // with files in it succeeds in full.
    if (failed.empty() && !writing_.empty() && !failing_.empty()) {
        reports_.push_back({LogLevel::Info, "files: saving works again"});
        failing_.clear();
    }
    writing_.clear();
}

}  // namespace engine
