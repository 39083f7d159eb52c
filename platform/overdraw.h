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

// A translucent fill drawn where so far only an opaque fill lies, except in the given rectangles:
// there it blends, elsewhere it is that opaque fill's colour blended once, which is drawn
// without blending; its part left out is neither.
struct FillParts {
    std::vector<SDL_Rect> blended, plain;
};
FillParts splitFill(const SDL_Rect& fill, const std::vector<SDL_Rect>& drawnOver,
                    const SDL_Rect& leaveOut);
// over blended onto the opaque under as SDL's software fill does it.
SDL_Color blendOnto(SDL_Color over, SDL_Color under);

}  // namespace platform
