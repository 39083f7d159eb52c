#include "platform/start_up_heap.h"

namespace platform {

// The browser's heap has no policy to tune.
void StartUpHeap::settle() {}
void StartUpHeap::mapWhile(std::size_t, const std::function<bool()>&) {}
void StartUpHeap::returnFreed() {}

}  // namespace platform
