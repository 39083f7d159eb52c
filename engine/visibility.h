#pragma once

#include <vector>

#include "engine/math.h"

namespace engine {

class World;
class Object;
class Camera;

// Which objects the cameras see. An object is seen while a sprite or mesh of its own or of one
// of its children lies (at least in part) in some camera's view; when an object that was seen
// stops being seen, its components hear onBecameInvisible. Checked at the end of every frame;
// without a camera nothing changes.
class Visibility {
  public:
    void update(World& world);

  private:
    bool walk(Object& o);
    std::vector<Camera*> cameras_;
    std::vector<Object*> lost_;
    Vec2 screen_;
};

}  // namespace engine
