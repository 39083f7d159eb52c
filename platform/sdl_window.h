#pragma once

#include <SDL.h>

#include "engine/math.h"

namespace platform {

// The app's resizable, high-DPI aware window and its renderer (synchronised with the display
// where the driver can).
class Window {
  public:
    Window(int width, int height, bool fullscreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Window* sdl() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The renderer's size in pixels (more than the window's points on a high-DPI screen).
    engine::Vec2 outputSize() const;
    void setIcon(SDL_Surface* icon);

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// Whether the machine has a GPU to draw with (platform/gpu.cpp; a browser always has WebGL,
// platform/web_gpu.cpp).
bool hasGpu();

// Picks the renderer the window will draw with; before SDL is used from more than one thread
// (SDL's settings are not guarded).
void chooseRenderDriver();
// Whether the window will draw with SDL's software renderer: when asked to, or without a GPU.
bool willRenderInSoftware();
// Whether a renderer is SDL's software one.
bool drawsInSoftware(SDL_Renderer* renderer);

}  // namespace platform
