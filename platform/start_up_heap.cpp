#include "platform/start_up_heap.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>

#include "platform/thread_priority.h"

namespace platform {

namespace {
// Bigger than any one picture, so that pictures come from the heap.
constexpr int kStartUpMmapThreshold = 64 << 20;
// Once settled, a picture's pixels go back to the system when freed.
constexpr int kMmapThreshold = 64 << 10;
constexpr int kTrimThreshold = 128 << 10;  // glibc's default
}  // namespace

StartUpHeap::StartUpHeap(std::size_t warmBytes) {
    mallopt(M_MMAP_THRESHOLD, kStartUpMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, kStartUpMmapThreshold);
    block_ = std::malloc(warmBytes);
    warming_ = std::async(std::launch::async, [this, warmBytes] {
        yieldToMainThread();
        if (block_) std::memset(block_, 0, warmBytes);
    });
}

StartUpHeap::~StartUpHeap() {
    release();
}

void StartUpHeap::release() {
    if (warming_.valid()) warming_.wait();
    std::free(block_);
    block_ = nullptr;
}

void StartUpHeap::settle() {
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    malloc_trim(0);
}

}  // namespace platform
