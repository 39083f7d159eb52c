/*
 * Queues log lines under a mutex, then hands them to the log in the order they came.
 */
#include "platform/reports.h"

#include <mutex>
#include <utility>
#include <vector>

namespace platform {

namespace {

std::mutex mutex;
std::vector<engine::LogEntry> waiting;

}  // namespace

void report(engine::LogLevel level, std::string text) {
    std::lock_guard lock(mutex);
    waiting.push_back({level, std::move(text)});
}

void writeReports(engine::Log& log) {
    std::vector<engine::LogEntry> lines;
    {
        // Held only for the swap, so threads that report need not wait while the log writes.
        std::lock_guard lock(mutex);
        lines = std::exchange(waiting, {});
    }
    for (const auto& line : lines) log.write(line.level, line.text);
}

}  // namespace platform
