#pragma once

#include <SDL.h>

#include <filesystem>

namespace engine {
class World;
}

namespace platform {

// Draws the world's current frame off screen, at the screen's size, and writes it as a PNG file.
bool saveWorldScreenshot(const engine::World& world, const std::filesystem::path& file);

// Writes what the renderer has drawn so far (before presenting) as a PNG file.
bool saveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace platform
