#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics.h"
#include "engine/routine.h"
#include "games/space/boundary.h"

namespace games {

// A hazard's sideways motion: every physics step its sideways speed eases towards
// `targetManouver` (a speed, not a place), it stays inside the boundary across (along it up to
// 20 units beyond either end) and banks into the swing.
class SidewaysSteering : public engine::Component {
  public:
    engine::Rigidbody* rb = nullptr;
    float targetManouver = 0;
    Boundary boundary;
    float smoothing = 0;
    float tilt = 0;

  protected:
    void fixedUpdate() override;
};

// Dodges sideways now and then, away from the middle, with pauses between.
class EvasiveManouver : public SidewaysSteering {
  public:
    engine::Vec2 startWait, manouverTime, manouverWait;  // (minimum, maximum) seconds
    float dodge = 0;

  protected:
    void start() override;

  private:
    engine::Routine Evade();
};

// Swings from side to side without pause.
class ZigZagManouver : public SidewaysSteering {
  public:
    engine::Vec2 manouverTime;  // (minimum, maximum) seconds

  protected:
    void start() override;

  private:
    engine::Routine Evade();
};

}  // namespace games
