#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// The thread a writer hands its work to (the settings, the games' files), so that the frame never
// waits on the disk; without threads (the web) each write is made at once, in the caller's.
// While writes fail it tries again a little later, and when stopped it makes a last try.
class WriterThread {
  public:
    // writeOnce writes what was handed, called with the lock on mutex() held (it may let go of it
    // while writing); retrying, under the lock, says whether failed work waits to be tried again.
    WriterThread(std::function<void(std::unique_lock<std::mutex>&)> writeOnce,
                 std::function<bool()> retrying);
    ~WriterThread();
    WriterThread(const WriterThread&) = delete;
    WriterThread& operator=(const WriterThread&) = delete;

    // What guards the writer's own state too.
    std::mutex& mutex() { return mutex_; }
    // With the lock held, after more work was handed: wakes the thread (or writes at once).
    void handed(std::unique_lock<std::mutex>& lock);
    // Waits until everything handed so far has been tried.
    void flush();
    // Makes a last try and stops; the owner calls it before what writeOnce uses goes.
    void stop();

  private:
    void run();
    void tryOnce(std::unique_lock<std::mutex>& lock);

    std::function<void(std::unique_lock<std::mutex>&)> writeOnce_;
    std::function<bool()> retrying_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable tried_;
    std::uint64_t handed_ = 0;
    std::uint64_t done_ = 0;
    bool stopped_ = false;
    std::thread thread_;
};

}  // namespace engine
