#pragma once

#include <SDL.h>

#include "platform/sdl_offscreen.h"

namespace engine {
class World;
}

namespace platform {

class TextPictures;

// The first frame drawn ahead in software, at the size the window is asked for, while the display
// starts up: the window then only has to show it.
class FirstFrame {
  public:
    // Runs the world's first frame, of the seconds since the scene began, tells its pictures the
    // sizes it draws them at (expectDrawnSizes), makes its texts ahead and draws it.
    FirstFrame(engine::World& world, TextPictures& texts, SDL_Point size, float seconds);

    // Whether the frame shows a text (expectShownTexts).
    bool showsText() const { return showsText_; }

    // Copies the frame into the window's surface, for its software renderer to present; false
    // (nothing copied) when the window's renderer is not a software one or its size differs.
    bool copyInto(SDL_Window* window, SDL_Renderer* renderer) const;

  private:
    Offscreen target_;
    bool showsText_ = false;
};

}  // namespace platform
