#include "platform/first_frame.h"

#include "engine/world.h"
#include "platform/renderer.h"
#include "platform/sdl_window.h"

namespace platform {

FirstFrame::FirstFrame(engine::World& world, TextPictures& texts, SDL_Point size, float seconds)
    // The window's surface on a 24-bit display, so that showing it is a plain copy.
    : target_(size.x, size.y, SDL_PIXELFORMAT_RGB888) {
    if (!target_.ok()) return;
    world.frame(seconds);
    // Guessed from the frame drawn, not from the scene before it: a layout's first update may
    // size what it holds.
    expectDrawnSizes(world);
    showsText_ = expectShownTexts(world, texts);
    Renderer renderer(target_.renderer(), texts);
    renderer.render(world);
    SDL_RenderFlush(target_.renderer());
}

bool FirstFrame::copyInto(SDL_Window* window, SDL_Renderer* renderer) const {
    if (!target_.ok() || !drawsInSoftware(renderer)) return false;
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    SDL_Surface* frame = target_.surface();
    if (!screen || screen->w != frame->w || screen->h != frame->h) return false;
    return SDL_BlitSurface(frame, nullptr, screen, nullptr) == 0;
}

}  // namespace platform
