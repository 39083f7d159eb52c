#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/world_axes.h"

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
    bool walk(Object& o, const WorldAxes& at);
    bool inView(const View& view, const WorldAxes& at, const Box& box) const;

    // Found again when the world's liveVersion moved.
    std::vector<Camera*> cameras_;
    std::uint64_t camerasVersion_ = 0;
    bool camerasFound_ = false;
    std::vector<View> views_;
    std::vector<Object*> lost_;
    Vec2 screen_;
};

}  // namespace engine
