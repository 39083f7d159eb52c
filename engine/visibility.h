#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace engine {

class World;
class Object;
class Camera;
class Component;

// Which objects the cameras see. An object is seen while a sprite or mesh of its own or of one
// of its children lies (at least in part) in some camera's view; when an object that was seen
// stops being seen, its components hear onBecameInvisible. Checked at the end of every frame;
// without a camera nothing changes.
class Visibility {
  public:
    void update(World& world);

  private:
    // Where an object's own units land in the world (world = x * p.x + y * p.y + z * p.z +
    // origin), worked out once per object from its parent's rather than by a walk up per point.
    struct Placement {
        Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin;
        Vec3 turn(Vec3 v) const;
        Vec3 apply(Vec3 p) const { return turn(p) + origin; }
        Placement of(const Object& child) const;
    };
    // A camera with where it stands this frame.
    struct View {
        const Camera* camera;
        Quat inverse;  // of its rotation
        Vec3 position;
    };
    // The corners of a renderer's box in its object's own units; none for another component.
    struct Box {
        std::array<Vec3, 8> corners;
        int count = 0;
    };
    static Box boxOf(const Component& c);
    bool walk(Object& o, const Placement& at);
    bool inView(const View& view, const Placement& at, const Box& box) const;

    // Found again when the world's liveVersion moved.
    std::vector<Camera*> cameras_;
    std::uint64_t camerasVersion_ = 0;
    bool camerasFound_ = false;
    std::vector<View> views_;
    std::vector<Object*> lost_;
    Vec2 screen_;
};

}  // namespace engine
