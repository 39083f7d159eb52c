#pragma once

#include <cstddef>
#include <functional>

namespace platform {

// Memory for the first frame. Fresh pages fault in one by one when first written, and on the
// first frame those faults cost more than the drawing itself. So until the first frame is up,
// big blocks come from the heap and freed memory stays there: what the start-up frees (a
// decoder's rows, the copies the first frame drew from) serves what comes next already mapped.
class StartUpHeap {
  public:
    static void begin();
    // After the first frame: the usual policy again (big blocks mapped on their own, freed memory
    // returned to the system), and what the start-up left free goes back now.
    static void settle();
    // Until the first frame, while waiting (for pixels decoding elsewhere, say), maps the next
    // block of about bytes this thread will take (their texture), so that it is taken mapped.
    static void mapWhile(std::size_t bytes, const std::function<bool()>& waiting);
    // Gives back to the system the free pages inside the heap: after a scene's pictures went,
    // the blocks they leave between others that stay are returned too.
    static void returnFreed();
};

}  // namespace platform
