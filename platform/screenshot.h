#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

namespace engine {
class World;
}

namespace platform {

// Draws the world's current frame off screen, at the screen's size, and writes it as a PNG file.
// Returns why it failed, or "".
std::string saveWorldScreenshot(const engine::World& world, const std::filesystem::path& file);

// Writes what the renderer has drawn so far (before presenting) as a PNG file. Returns why it
// failed (with the system's reason for a write that failed, a full disk), or "".
std::string saveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace platform
