/*
 * Stores each line with its level among the recent entries and, when echo is on, prints it to
 * stderr as well.
 */
#include "engine/log.h"

#include <cstdio>

#include "engine/recent.h"

namespace engine {

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::write(LogLevel level, std::string_view text) {
    addRecent(entries_, {level, std::string(text)});
    // The explicit length is needed because a string_view need not end in a zero byte.
    if (echo_) std::fprintf(stderr, "[%s] %.*s\n", levelName(level), int(text.size()), text.data());
}

// Matches whole lines, not parts: "disk" does not find "disk full". Lines no longer kept are not
// found.
bool Log::contains(std::string_view text) const {
    for (const auto& e : entries_)
        if (e.text == text) return true;
    return false;
}

}  // namespace engine
