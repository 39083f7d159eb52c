#include "platform/sdl_window.h"

namespace platform {

// A browser always has WebGL.
bool hasGpu() {
    return true;
}

}  // namespace platform
