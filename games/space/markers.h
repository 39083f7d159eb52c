#pragma once

#include "engine/component.h"

namespace games {

// A shot; it removes itself once no camera sees it.
class Bullet : public engine::Component {
  protected:
    void onBecameInvisible() override;
};

// A shot of an enemy ship.
class EnemyBullet : public Bullet {};

// An enemy ship.
class Enemy : public engine::Component {};

}  // namespace games
