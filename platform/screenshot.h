#pragma once

#include <SDL.h>

#include <filesystem>

namespace platform {

// Writes what the renderer has drawn so far (before presenting) as a PNG file.
bool saveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace platform
