#include "platform/sdl_offscreen.h"

#include <cstring>
#include <new>

#include "platform/prefault.h"

namespace platform {

Offscreen::Offscreen(int width, int height, Uint32 format) {
    std::size_t count = width > 0 && height > 0 ? std::size_t(width) * std::size_t(height) : 0;
    pixels_.reset(count ? new (std::nothrow) std::uint32_t[count] : nullptr);
    if (pixels_) {
        prefault(pixels_.get(), count * 4);
        std::memset(pixels_.get(), 0, count * 4);
        surface_ =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels_.get(), width, height, 32, width * 4, format);
    }
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) SDL_Log("off-screen renderer: %s", SDL_GetError());
}

Offscreen::~Offscreen() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Color Offscreen::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
    SDL_RenderFlush(renderer_);
    auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace platform
