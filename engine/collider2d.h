#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class World;

// A 2D box collider: its bounds follow the object's position and scale.
class BoxCollider2D : public Component {
  public:
    Vec2 size{1, 1};
    Vec2 offset;

    // The box in world units; 2D boxes span every depth.
    Bounds bounds() const;
};

// The collider under a point (a zero-length ray cast), or none; the last one
// in hierarchy order wins, as it is drawn on top.
BoxCollider2D* colliderAt(const World& world, Vec2 point);

}  // namespace engine
