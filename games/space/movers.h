#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace games {

// Sends a shot or hazard off along its forward direction (+z) at `speed`, once.
class Mover : public engine::Component {
  public:
    float speed = 0;

  protected:
    void start() override;
};

// Sets its body spinning about a random axis.
class RandomRotator : public engine::Component {
  public:
    float tumble = 0;

  protected:
    void start() override;
};

// Slides the background along z for ever, wrapping every `tileSizeZ`.
class BGScroller : public engine::Component {
  public:
    float scrollSpeed = 0;
    float tileSizeZ = 0;
    engine::Vec3 startPosition;

  protected:
    void start() override;
    void update() override;
};

}  // namespace games
