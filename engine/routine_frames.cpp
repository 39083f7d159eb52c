#include "engine/routine_frames.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define FRAMES_HIDE(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define FRAMES_SHOW(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define FRAMES_HIDE(block, size) ((void)(block), (void)(size))
#define FRAMES_SHOW(block, size) ((void)(block), (void)(size))
#endif

namespace engine::routine_frames {

namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
// Larger frames (a routine with big locals) come from the heap as they would without this.
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kChunk = 64 * 1024;

struct Pool {
    // Blocks given back, by size in grains.
    std::array<std::vector<void*>, kLargest / kGrain + 1> free;
    std::vector<std::unique_ptr<std::byte[]>> chunks;
    std::byte* next = nullptr;
    std::byte* end = nullptr;
};

// Never destroyed: a routine may end after the statics do (a world kept in one).
Pool& pool() {
    static Pool* p = new Pool;
    return *p;
}

std::size_t grainsOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain;
}

}  // namespace

void* take(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    Pool& p = pool();
    const std::size_t grains = grainsOf(size);
    std::vector<void*>& free = p.free[grains];
    if (!free.empty()) {
        void* block = free.back();
        free.pop_back();
        FRAMES_SHOW(block, size);
        return block;
    }
    const std::size_t bytes = grains * kGrain;
    if (std::size_t(p.end - p.next) < bytes) {
        // What is left of the chunk before serves no one.
        p.chunks.push_back(std::unique_ptr<std::byte[]>(new std::byte[kChunk]));
        p.next = p.chunks.back().get();
        p.end = p.next + kChunk;
        FRAMES_HIDE(p.next, kChunk);
    }
    void* block = p.next;
    p.next += bytes;
    FRAMES_SHOW(block, size);
    return block;
}

void give(void* block, std::size_t size) {
    if (size > kLargest) {
        ::operator delete(block, size);
        return;
    }
    FRAMES_HIDE(block, size);
    pool().free[grainsOf(size)].push_back(block);
}

}  // namespace engine::routine_frames
