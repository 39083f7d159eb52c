#include "engine/file_writer.h"

#include <chrono>
#include <utility>

#include "engine/background.h"

namespace engine {
namespace {

// How soon a failed write is tried again when no new one comes.
constexpr auto kRetryDelay = std::chrono::seconds(2);

}  // namespace

FileWriter::FileWriter(Log& log) : log_(log) {
    if constexpr (kHaveThreads) thread_ = std::thread([this] { run(); });
}

FileWriter::~FileWriter() {
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    } else {
        std::unique_lock lock(mutex_);
        writeOnce(lock);
    }
    logReports();
    for (const auto& [file, bytes] : pending_)
        log_.error("files: " + file.string() + " could not be saved: " + failing_);
}

void FileWriter::write(const std::filesystem::path& file, std::vector<std::uint8_t> bytes) {
    std::unique_lock lock(mutex_);
    pending_.insert_or_assign(file,
                              std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)));
    ++handed_;
    // Without a thread of its own the write is made at once, in the caller's frame.
    if constexpr (!kHaveThreads) return writeOnce(lock);
    lock.unlock();
    wake_.notify_one();
}

FileRead FileWriter::read(const std::filesystem::path& file, std::uint64_t maxBytes) const {
    {
        std::lock_guard lock(mutex_);
        for (const auto* waiting : {&pending_, &writing_})
            if (auto it = waiting->find(file); it != waiting->end()) {
                if (it->second->size() > maxBytes) break;
                return {FileRead::Result::Read, *it->second, {}};
            }
    }
    return readFile(file, maxBytes);
}

void FileWriter::flush() {
    std::unique_lock lock(mutex_);
    const std::uint64_t handed = handed_;
    tried_.wait(lock, [&] { return done_ >= handed; });
}

void FileWriter::logReports() {
    std::vector<LogEntry> reports;
    {
        std::lock_guard lock(mutex_);
        reports = std::exchange(reports_, {});
    }
    for (const LogEntry& report : reports) log_.write(report.level, report.text);
}

void FileWriter::run() {
    std::unique_lock lock(mutex_);
    auto due = [this] { return stopping_ || handed_ != done_; };
    for (;;) {
        if (!failing_.empty() && !pending_.empty())
            wake_.wait_for(lock, kRetryDelay, due);
        else
            wake_.wait(lock, due);
        const bool last = stopping_;
        writeOnce(lock);
        if (last) return;
    }
}

void FileWriter::writeOnce(std::unique_lock<std::mutex>& lock) {
    const std::uint64_t handed = handed_;
    writing_ = std::exchange(pending_, {});
    std::map<std::filesystem::path, std::string> failed;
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
    if (failed.empty() && !writing_.empty() && !failing_.empty()) {
        reports_.push_back({LogLevel::Info, "files: saving works again"});
        failing_.clear();
    }
    writing_.clear();
    done_ = handed;
    tried_.notify_all();
}

}  // namespace engine
