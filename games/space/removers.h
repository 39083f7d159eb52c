#pragma once

#include "engine/component.h"

namespace games {

// On the play-area volume ("Boundary"): whatever leaves it is removed.
class DestroyByBoundary : public engine::Component {
  protected:
    void onTriggerExit(engine::Collider& other) override;
};

// Removes its object `lifetime` seconds after it starts.
class DestroyByTime : public engine::Component {
  public:
    float lifetime = 0;

  protected:
    void start() override;
};

// Shrinks its object every frame, then removes it.
class ScaleDown : public engine::Component {
  public:
    float multiplier = 0.98f;

  protected:
    void update() override;
};

}  // namespace games
