#pragma once

#include <memory>

#include "engine/audio.h"
#include "engine/component.h"
#include "games/space/space_copies.h"

namespace games {

// An enemy ship's gun: fires after `delay`, then every `fireRate` seconds while the ship lives.
class WeaponController : public engine::Component {
  public:
    std::shared_ptr<const EffectTemplate> shot;
    engine::Object* shotSpawn = nullptr;
    float fireRate = 0;
    float delay = 0;
    engine::AudioSource* audioSource = nullptr;

    void Fire();

  protected:
    void start() override;
};

}  // namespace games
