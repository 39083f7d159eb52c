#pragma once

#include <unordered_map>

#include "engine/math.h"

namespace engine {

class Object;

// Where an object's own units land in the world (world = x * p.x + y * p.y + z * p.z +
// origin), as Object::transformPoint, but worked out once per object from its parent's rather
// than by a walk up the tree for every point.
struct WorldAxes {
    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin;
    Vec3 turn(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 apply(Vec3 p) const { return turn(p) + origin; }
    // Of a child of the object with these axes (of a root from the default ones).
    WorldAxes of(const Object& child) const;
};

// The axes of the objects asked about, each made once from its parent's, until cleared
// (when objects may have moved).
class WorldAxesCache {
  public:
    const WorldAxes& of(const Object& o);
    void clear() { known_.clear(); }

  private:
    std::unordered_map<const Object*, WorldAxes> known_;
};

}  // namespace engine
