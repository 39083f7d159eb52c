#pragma once

#include <sys/resource.h>

namespace platform {

// Lowers the calling thread's priority: background work (decoding pictures, warming memory)
// makes way for the main thread, which the screen waits for. On Linux the nice value is the
// thread's own.
inline void yieldToMainThread() {
    constexpr int kNice = 10;
    setpriority(PRIO_PROCESS, 0, kNice);
}

}  // namespace platform
