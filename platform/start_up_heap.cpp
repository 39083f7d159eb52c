#include "platform/start_up_heap.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace platform {

namespace {
// Bigger than any one picture, so that pictures come from the heap.
constexpr int kStartUpMmapThreshold = 64 << 20;
// Once settled, a big picture's pixels go back to the system when freed, but the blocks that a
// frame takes and frees (SDL's software renderer takes a picture the size of a blended shape for
// each one it draws) stay in the heap: mapped afresh each frame, their pages fault in each frame.
constexpr int kMmapThreshold = 4 << 20;
constexpr int kTrimThreshold = 2 * kMmapThreshold;
constexpr std::size_t kPage = 4096;
// Pages mapped between two looks at whether to go on waiting.
constexpr std::size_t kStep = 64 << 10;
std::atomic<bool> starting = false;
}  // namespace

void StartUpHeap::begin() {
    starting = true;
    mallopt(M_MMAP_THRESHOLD, kStartUpMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, kStartUpMmapThreshold);
}

void StartUpHeap::settle() {
    starting = false;
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    malloc_trim(0);
}

void StartUpHeap::returnFreed() {
    malloc_trim(0);
}

void StartUpHeap::mapWhile(std::size_t bytes, const std::function<bool()>& waiting) {
    if (!starting || !waiting()) return;
    // Freed at once, the block stays in the heap (begin) for the next one this big to take.
    auto* block = static_cast<volatile char*>(std::malloc(bytes));
    if (!block) return;
    for (std::size_t at = 0; at < bytes && waiting(); at += kStep)
        for (std::size_t page = at; page < std::min(bytes, at + kStep); page += kPage)
            block[page] = 0;
    std::free(const_cast<char*>(block));
}

}  // namespace platform
