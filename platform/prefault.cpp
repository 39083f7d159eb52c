/*
 * Rounds the start down to a 4096-byte page, as madvise needs, and ignores its result; without
 * MADV_POPULATE_WRITE it does nothing.
 */
#include "platform/prefault.h"

#include <sys/mman.h>

#include <cstdint>

namespace platform {

void prefault([[maybe_unused]] void* start, [[maybe_unused]] std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    const std::uintptr_t page = 4096;
    auto begin = std::uintptr_t(start) & ~(page - 1);
    auto end = std::uintptr_t(start) + bytes;
    madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#endif
}

}  // namespace platform
