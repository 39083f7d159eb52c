/*
 * Runs one worker thread that sleeps until work is counted in, then calls the owner's write
 * function under the mutex they share. Two counters tie the sides together: handed_ grows with
 * each hand-over, and done_ catches up after a try, failed or not, which is what flush waits for.
 * Without threads the same try runs in the caller.
 */
#include "engine/writer_thread.h"

#include <chrono>
#include <utility>

#include "engine/background.h"

namespace engine {
namespace {

// How soon a failed write is tried again when nothing new comes.
constexpr auto kRetryDelay = std::chrono::seconds(2);

}  // namespace

WriterThread::WriterThread(std::function<void(std::unique_lock<std::mutex>&)> writeOnce,
                           std::function<bool()> retrying)
    : writeOnce_(std::move(writeOnce)), retrying_(std::move(retrying)) {
    if constexpr (kHaveThreads) thread_ = std::thread([this] { run(); });
}

WriterThread::~WriterThread() {
    stop();
}

void WriterThread::handed(std::unique_lock<std::mutex>& lock) {
    ++handed_;
    if constexpr (!kHaveThreads) return tryOnce(lock);
    lock.unlock();
    wake_.notify_one();
}

void WriterThread::flush() {
    std::unique_lock lock(mutex_);
    const std::uint64_t handed = handed_;
    tried_.wait(lock, [&] { return done_ >= handed; });
}

void WriterThread::stop() {
    std::unique_lock lock(mutex_);
    if (std::exchange(stopped_, true)) return;
    if (!thread_.joinable()) return tryOnce(lock);
    lock.unlock();
    wake_.notify_one();
    thread_.join();
}

void WriterThread::run() {
    std::unique_lock lock(mutex_);
    auto due = [this] { return stopped_ || handed_ != done_; };
    for (;;) {
        if (retrying_())
            wake_.wait_for(lock, kRetryDelay, due);
        else
            wake_.wait(lock, due);
        // Read before the try, so a stop that comes while writeOnce_ has let go of the lock still
        // gets a pass of its own.
        const bool last = stopped_;
        tryOnce(lock);
        if (last) return;
    }
}

void WriterThread::tryOnce(std::unique_lock<std::mutex>& lock) {
    // Taken before the write: work handed while the lock is let go stays due.
    const std::uint64_t handed = handed_;
    writeOnce_(lock);
    done_ = handed;
    tried_.notify_all();
}

}  // namespace engine
