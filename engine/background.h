#pragma once

#include <future>
#include <utility>

namespace engine {

// The web build runs on the browser's one thread, so that any static server can host it: there
// work meant for a thread of its own runs in the caller's, when its result is first asked for.
#ifdef __EMSCRIPTEN__
inline constexpr bool kHaveThreads = false;
#else
inline constexpr bool kHaveThreads = true;
#endif

// Starts fn on a thread of its own, or without threads defers it to the first wait or get.
template <class F>
auto inBackground(F&& fn) {
    return std::async(kHaveThreads ? std::launch::async : std::launch::deferred,
                      std::forward<F>(fn));
}

}  // namespace engine
