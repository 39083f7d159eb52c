#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The one debug log sink. Keeps the latest lines (kRecentItems) so tests and
// dumps can read them; echoes every line to stderr unless told to be quiet.
class Log {
  public:
    explicit Log(bool echo = true) : echo_(echo) {}
    void info(std::string_view text) { write(LogLevel::Info, text); }
    void warning(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
    void write(LogLevel level, std::string_view text);

    const std::vector<LogEntry>& entries() const { return entries_; }
    void setEcho(bool echo) { echo_ = echo; }
    bool contains(std::string_view text) const;

  private:
    std::vector<LogEntry> entries_;
    bool echo_ = true;
};

const char* levelName(LogLevel level);

}  // namespace engine
