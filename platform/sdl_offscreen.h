#pragma once

#include <SDL.h>

namespace platform {

// SDL's software renderer drawing into a surface in memory: headless frames and tests.
class Offscreen {
  public:
    Offscreen(int width, int height, Uint32 format = SDL_PIXELFORMAT_ARGB8888);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    // The colour drawn at (x, y), SDL's y-down pixels.
    SDL_Color pixel(int x, int y) const;

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform
