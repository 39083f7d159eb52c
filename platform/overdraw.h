#pragma once

#include <SDL.h>

#include <vector>

namespace platform {

// The rectangle about a picture's centre in which every pixel is opaque, found by growing out
// from the centre and then giving up edge rows and columns until none shows through (rounded
// corners, a shadow); empty when the centre shows through.
SDL_Rect opaqueCore(const SDL_Surface& surface);

// What need not be drawn of shapes drawn in order, each with the screen pixels it may touch
// (bounds) and the pixels it surely leaves opaque (cover; either may be empty): a shape wholly
// under a later cover is hidden; of a plain fill partly under one, the cover's part is cut out.
struct Overdraw {
    std::vector<bool> hidden;
    std::vector<SDL_Rect> cut;  // empty: none
};
Overdraw findOverdraw(const std::vector<SDL_Rect>& bounds, const std::vector<SDL_Rect>& covers,
                      const std::vector<bool>& fills);

}  // namespace platform
