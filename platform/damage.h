#pragma once

#include <SDL.h>

#include <vector>

namespace platform {

// The parts of the screen to draw again, as a few rectangles: each added one is merged into one
// it overlaps or lies close to, and past a handful the two that waste least are merged.
class Damage {
  public:
    void clear() { rects_.clear(); }
    void add(const SDL_Rect& r);
    const std::vector<SDL_Rect>& rects() const { return rects_; }
    long long area() const;

  private:
    void mergeInto(std::size_t into, std::size_t from);
    std::vector<SDL_Rect> rects_;
};

}  // namespace platform
