#pragma once

#include <SDL.h>

#include <map>

#include "engine/math.h"

namespace engine {
class Input;
}

namespace platform {

// Turns SDL's events into the engine's raw input: the mouse is finger 0 and the mouse, SDL's
// fingers are touches with small ids, the keys the games use are keys. SDL's y-down window
// points become y-up pixels of the renderer's output here.
class InputMapper {
  public:
    // True when the event was input for the world.
    bool handle(const SDL_Event& e, engine::Input& input, SDL_Window* window,
                SDL_Renderer* renderer);

  private:
    int fingerFor(SDL_FingerID id);
    int freeFinger() const;

    std::map<SDL_FingerID, int> fingers_;
    bool mouseHeld_ = false;
};

}  // namespace platform
