#include "engine/render.h"

#include <cmath>

#include "engine/object.h"

namespace engine {

namespace {
float halfHeightAt(const Camera& c, float depth) {
    if (c.orthographic) return c.orthographicSize;
    return depth * std::tan(c.fieldOfView * 3.14159265f / 360.f);
}
}  // namespace

// The camera looks along its +z axis with +y up.
Vec3 Camera::screenToWorldPoint(Vec3 s, Vec2 screen) const {
    if (screen.y <= 0) return object().position();
    float h = halfHeightAt(*this, s.z);
    float aspect = screen.x / screen.y;
    Vec3 local{(s.x / screen.x * 2 - 1) * h * aspect, (s.y / screen.y * 2 - 1) * h, s.z};
    return object().position() + object().rotation().rotate(local);
}

Vec3 Camera::worldToScreenPoint(Vec3 w, Vec2 screen) const {
    Vec3 local = object().rotation().inverse().rotate(w - object().position());
    float h = halfHeightAt(*this, local.z);
    if (h == 0 || screen.y <= 0) return {0, 0, local.z};
    float aspect = screen.x / screen.y;
    return {(local.x / (h * aspect) + 1) / 2 * screen.x, (local.y / h + 1) / 2 * screen.y, local.z};
}

}  // namespace engine
