#pragma once

#include <memory>

#include "engine/component.h"
#include "games/space/space_copies.h"

namespace games {

class GameController;

// On every hazard and enemy shot: what it touches blows it up (shots pass each other, enemy shots
// pass enemy ships), scores its points and, on the ship, takes one hit of life.
class DestroyByContact : public engine::Component {
  public:
    std::shared_ptr<const EffectTemplate> explosion;  // optional
    std::shared_ptr<const EffectTemplate> playerExplosion;
    int scoreValue = 0;
    // The scene's controller, shared; cleared when that controller goes.
    static GameController* gameController;

  protected:
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

  private:
    bool ignores(const engine::Object& other) const;
};

}  // namespace games
