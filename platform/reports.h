#pragma once

#include <string>

#include "engine/log.h"

namespace platform {

// Log lines from where the world's log is not at hand (a picture decoding on another thread):
// kept until the window's loop writes them into the log, once a frame and at the end, so that
// they reach the dump as well as stderr.
void report(engine::LogLevel level, std::string text);
void writeReports(engine::Log& log);

}  // namespace platform
