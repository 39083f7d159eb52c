#pragma once

#include <memory>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "games/space/boundary.h"
#include "games/space/space_copies.h"

namespace games {

// The child's ship: flies by the arrow keys, or else towards the pointer (the finger), banks into
// its turns, stays inside `boundary`, and fires while "Fire1" is held or Space is pressed.
class PlayerController : public engine::Component {
  public:
    float speed = 0;
    float tilt = 0;
    Boundary boundary;
    std::shared_ptr<const EffectTemplate> shot;
    engine::Object* shotSpawn = nullptr;
    engine::Rigidbody* rb = nullptr;
    float fireRate = 0.5f;
    float nextFire = 0;
    float smoothing = 5;
    engine::Vec3 smoothDirection;

  protected:
    void start() override;
    void update() override;
    void fixedUpdate() override;

  private:
    engine::Vec3 towardsPointer() const;
    engine::AudioSource* audio_ = nullptr;
    engine::Camera* camera_ = nullptr;
};

}  // namespace games
