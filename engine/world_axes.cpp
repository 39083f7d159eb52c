#include "engine/world_axes.h"

#include "engine/object.h"

namespace engine {

WorldAxes WorldAxes::of(const Object& child) const {
    // As Object::transformPoint: scaled, turned, moved to its place in the parent.
    const Quat& r = child.localRotation;
    const Vec3& s = child.localScale;
    const Vec3 origin = apply(child.localPosition());
    // Most objects are not turned: their axes are their parent's, scaled (the same bits).
    if (r == Quat{}) return {x * s.x, y * s.y, z * s.z, origin};
    return {turn(r.rotate({s.x, 0, 0})), turn(r.rotate({0, s.y, 0})), turn(r.rotate({0, 0, s.z})),
            origin};
}

const WorldAxes& WorldAxesCache::of(const Object& o) {
    if (auto it = known_.find(&o); it != known_.end()) return it->second;
    const WorldAxes made = o.parent() ? of(*o.parent()).of(o) : WorldAxes{}.of(o);
    return known_.emplace(&o, made).first->second;
}

}  // namespace engine
