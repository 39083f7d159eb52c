#include "platform/sdl_window.h"

#include <sys/mman.h>

#include <cstdint>

namespace platform {

namespace {

// Maps the pixels of a software renderer's window surface in one go: the first frame would
// otherwise fault them in page by page, which costs more than drawing it.
void mapPixels([[maybe_unused]] SDL_Window* window, [[maybe_unused]] SDL_Renderer* renderer) {
#ifdef MADV_POPULATE_WRITE
    if (!drawsInSoftware(renderer)) return;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return;
    const std::uintptr_t page = 4096;
    auto begin = std::uintptr_t(surface->pixels) & ~(page - 1);
    auto end = std::uintptr_t(surface->pixels) + std::size_t(surface->pitch) * surface->h;
    // An older kernel refuses; the pages then fault in as they are drawn.
    madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#endif
}

}  // namespace

bool willRenderInSoftware() {
    if (const char* driver = SDL_getenv("SDL_RENDER_DRIVER"))
        return SDL_strcasecmp(driver, "software") == 0;
    return !hasGpu();
}

bool drawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void chooseRenderDriver() {
    // OpenGL on a software rasteriser starts slower and takes far more memory than SDL's own
    // software renderer, which draws just as fast. SDL_RENDER_DRIVER set by the user still wins.
    if (!hasGpu()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

Window::Window(int width, int height, bool fullscreen) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Tumbleroo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (!window_) {
        SDL_Log("window: %s", SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) SDL_Log("renderer: %s", SDL_GetError());
    if (renderer_) mapPixels(window_, renderer_);
}

Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

engine::Vec2 Window::outputSize() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

void Window::setIcon(SDL_Surface* icon) {
    if (icon) SDL_SetWindowIcon(window_, icon);
}

}  // namespace platform
