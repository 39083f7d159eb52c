/*
 * Finds the enabled box under a point by testing the point, at depth 0, against world bounds
 * rebuilt from the object's transform on each call.
 */
#include "engine/collider2d.h"

#include <cmath>

#include "engine/world.h"

namespace engine {

Bounds BoxCollider2D::bounds() const {
    Vec3 centre = object().transformPoint({offset.x, offset.y, 0});
    Vec3 s = object().lossyScale();
    // abs keeps the box valid on a mirrored object: size 2 at scale -3 gives a half width of 3,
    // not -3.
    float hx = std::abs(size.x * s.x) / 2, hy = std::abs(size.y * s.y) / 2;
    constexpr float kDepth = 1e30f;
    return {{centre.x - hx, centre.y - hy, -kDepth}, {centre.x + hx, centre.y + hy, kDepth}};
}

BoxCollider2D* colliderAt(const World& world, Vec2 point) {
    BoxCollider2D* hit = nullptr;
    for (auto* c : world.findObjectsOfType<BoxCollider2D>())
        if (c->isActiveAndEnabled() && c->bounds().contains({point.x, point.y, 0})) hit = c;
    return hit;
}

}  // namespace engine
