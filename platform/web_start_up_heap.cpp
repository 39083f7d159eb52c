#include "platform/start_up_heap.h"

namespace platform {

// The browser's heap has no policy to tune.
void StartUpHeap::settle() {}

}  // namespace platform
