/*
 * Draws through SDL's software renderer into a 32-bit surface in memory, whose pixels can be read
 * back.
 */
#include "platform/sdl_offscreen.h"

namespace platform {

Offscreen::Offscreen(int width, int height, Uint32 format) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) SDL_Log("off-screen renderer: %s", SDL_GetError());
}

Offscreen::~Offscreen() {
    // The renderer draws into the surface, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Color Offscreen::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
    // SDL may still hold draw calls in its queue; the surface shows them only once flushed.
    SDL_RenderFlush(renderer_);
    // The pitch counts bytes, so the row is found before indexing whole pixels.
    auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace platform
