#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/render.h"
#include "engine/world_axes.h"

namespace engine {

class World;
class Object;
class Component;

// Which objects the cameras see. An object is seen while a sprite or mesh of its own or of one
// of its children lies (at least in part) in some camera's view; when an object that was seen
// stops being seen, its components hear onBecameInvisible. Checked at the end of every frame;
// without a camera nothing changes.
class Visibility {
  public:
    void update(World& world);

  private:
    // A camera as it stands and projects this frame.
    struct View {
        const Camera* camera;
        WorldAxes ofWorld;  // the world in its space: what a root's axes there are made from
        Camera::Projection projection;
    };
    // The corners of a renderer's box in its object's own units; none for another component.
    struct Box {
        std::array<Vec3, 8> corners;
        int count = 0;
    };
    static Box boxOf(const Component& c);
    // The object's axes in each camera's space are at placements_[at], one view after another.
    bool walk(Object& o, std::size_t at);
    bool inView(const View& view, const WorldAxes& at, const Box& box) const;

    // Found again when the world's liveVersion moved.
    std::vector<Camera*> cameras_;
    std::uint64_t camerasVersion_ = 0;
    bool camerasFound_ = false;
    std::vector<View> views_;
    // Axes in a camera's space rather than the world's (made from View::ofWorld), one set per
    // level of the walk.
    std::vector<WorldAxes> placements_;
    std::vector<Object*> lost_;
    Vec2 screen_;
};

}  // namespace engine
