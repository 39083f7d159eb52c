#include <filesystem>

#include "platform/sdl_window.h"

namespace platform {

// A kernel GPU driver shows a render node; without one OpenGL would run on a software rasteriser.
bool hasGpu() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
}

}  // namespace platform
