#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/coroutine.h"
#include "engine/routine_frames.h"

namespace engine {

// What a delayed routine is waiting for.
struct Wait {
    enum class Kind { Frame, Seconds, UnscaledSeconds, Until };
    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;
};

// A delayed routine: a C++20 coroutine owned by a component and resumed by the
// world's scheduler. Write it as a member function returning Routine and
// co_await wait(s), waitUnscaled(s), nextFrame() or until(cond).
class Routine {
  public:
    struct promise_type {
        Wait wait;
        static void* operator new(std::size_t size) { return routine_frames::take(size); }
        static void operator delete(void* frame, std::size_t size) {
            routine_frames::give(frame, size);
        }
        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    void resume() {
        if (!done()) handle_.resume();
    }
    const Wait& wait() const { return handle_.promise().wait; }
    // Where the coroutine keeps its state; null when there is none.
    const void* frame() const { return handle_ ? handle_.address() : nullptr; }

  private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

// Scaled time; a wait of 0 resumes on the next frame.
inline WaitAwaiter wait(float seconds) {
    return {{Wait::Kind::Seconds, seconds, {}}};
}
inline WaitAwaiter waitUnscaled(float seconds) {
    return {{Wait::Kind::UnscaledSeconds, seconds, {}}};
}
inline WaitAwaiter nextFrame() {
    return {{Wait::Kind::Frame, 0, {}}};
}
inline WaitAwaiter until(std::function<bool()> condition) {
    return {{Wait::Kind::Until, 0, std::move(condition)}};
}

using RoutineId = std::uint64_t;

}  // namespace engine
