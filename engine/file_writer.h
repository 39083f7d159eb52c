#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/writer_thread.h"

namespace engine {

// Writes files whole (writeFileAtomically) on a thread of its own, so the frame never waits on the
// disk (without threads, on the web, in the caller's). The latest bytes handed for a file replace
// older ones not written yet; a file that could not be written is kept and tried again a little
// later, with the next write and at the end.
class FileWriter {
  public:
    explicit FileWriter(Log& log);
    // Writes what is left; a file that still cannot be written is logged as an error.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void write(const std::filesystem::path& file, std::vector<std::uint8_t> bytes);
    // A file as it is once everything handed so far is written: a reader never sees an older one.
    FileRead read(const std::filesystem::path& file, std::uint64_t maxBytes) const;
    // Waits until everything handed so far has been tried.
    void flush();
    // Writes what the thread reported to the log; called on the log's thread once a frame.
    void logReports();

  private:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;
    void writeOnce(std::unique_lock<std::mutex>& lock);

    Log& log_;
    // Not written yet, or being written now; guarded by the thread's mutex.
    std::map<std::filesystem::path, Bytes> pending_;
    std::map<std::filesystem::path, Bytes> writing_;
    // The reason of the failures in a row so far, empty while writes succeed.
    std::string failing_;
    std::vector<LogEntry> reports_;
    // Last, so that it stops before what it writes goes.
    mutable WriterThread thread_;
};

}  // namespace engine
