/*
 * Converts points between world space and screen pixels for a camera's viewport, passing through
 * the camera's own space and scaling by half the view's height at the point's depth.
 */
#include "engine/render.h"

#include <cmath>

#include "engine/object.h"

namespace engine {

namespace {
float halfHeightAt(const Camera& c, float depth) {
    if (c.orthographic) return c.orthographicSize;
    // Half the vertical angle in radians: 60 degrees gives tan 30, about 0.577, so 5.77 units at
    // depth 10.
    return depth * std::tan(c.fieldOfView * kPi / 360.f);
}
}  // namespace

// The camera looks along its +z axis with +y up.
Vec3 Camera::screenToWorldPoint(Vec3 s, Vec2 screen) const {
    const Vec2 origin{rect.x * screen.x, rect.y * screen.y};
    const Vec2 view{rect.width * screen.x, rect.height * screen.y};
    if (view.x <= 0 || view.y <= 0) return object().position();
    float h = halfHeightAt(*this, s.z);
    float aspect = view.x / view.y;
    // Pixels become -1 to 1 across the viewport: x 600 of 800 gives 0.5.
    Vec3 local{((s.x - origin.x) / view.x * 2 - 1) * h * aspect,
               ((s.y - origin.y) / view.y * 2 - 1) * h, s.z};
    return object().position() + object().rotation().rotate(local);
}

Vec3 Camera::worldToScreenPoint(Vec3 w, Vec2 screen) const {
    // Takes off position before rotation, the reverse of screenToWorldPoint.
    return viewToScreenPoint(object().rotation().inverse().rotate(w - object().position()), screen);
}

Vec3 Camera::viewToScreenPoint(Vec3 local, Vec2 screen) const {
    return projection(screen).toScreen(local);
}

Camera::Projection Camera::projection(Vec2 screen) const {
    return {{rect.x * screen.x, rect.y * screen.y},
            {rect.width * screen.x, rect.height * screen.y},
            orthographic,
            orthographicSize,
            std::tan(fieldOfView * kPi / 360.f)};
}

}  // namespace engine
