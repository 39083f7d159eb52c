#pragma once

#include <cstddef>
#include <future>

namespace platform {

// Memory for the first frame. Fresh pages fault in one by one when first written, and on the
// first frame those faults cost more than the drawing itself. So until the first frame is up,
// big blocks come from the heap and freed memory stays there, and a helper thread writes a
// block once while the display starts: the first frame's textures then get memory that is
// already mapped.
class StartUpHeap {
  public:
    explicit StartUpHeap(std::size_t warmBytes);
    ~StartUpHeap();
    StartUpHeap(const StartUpHeap&) = delete;
    StartUpHeap& operator=(const StartUpHeap&) = delete;

    // Waits for the helper and gives the written block back to the heap for what comes next.
    void release();
    // After the first frame: the usual policy again (big blocks mapped on their own, freed memory
    // returned to the system), and what the start-up left free goes back now.
    static void settle();

  private:
    void* block_;
    std::future<void> warming_;
};

}  // namespace platform
