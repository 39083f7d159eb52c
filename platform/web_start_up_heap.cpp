#include "platform/start_up_heap.h"

namespace platform {

// The browser's heap has no policy to tune; the page warms no memory for its first frame.
void StartUpHeap::settle() {}

}  // namespace platform
