#include "platform/start_up_heap.h"

#include <malloc.h>

namespace platform {

namespace {
// Bigger than any one picture, so that pictures come from the heap.
constexpr int kStartUpMmapThreshold = 64 << 20;
// Once settled, a picture's pixels go back to the system when freed.
constexpr int kMmapThreshold = 64 << 10;
constexpr int kTrimThreshold = 128 << 10;  // glibc's default
}  // namespace

void StartUpHeap::begin() {
    mallopt(M_MMAP_THRESHOLD, kStartUpMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, kStartUpMmapThreshold);
}

void StartUpHeap::settle() {
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    malloc_trim(0);
}

}  // namespace platform
