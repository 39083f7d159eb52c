#pragma once

#include <memory>
#include <vector>

#include "engine/backend.h"
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// A picture in the world, drawn by sorting order (higher on top).
class SpriteRenderer : public Component {
  public:
    std::shared_ptr<Texture> texture;
    Color color;
    int sortingOrder = 0;
    Vec2 size{1, 1};  // world units before the object's scale
};

// A polyline through points (world space, or the object's space).
class LineRenderer : public Component {
  public:
    std::vector<Vec3> points;
    float width = 0.1f;
    Color color;
    bool useWorldSpace = true;
    int sortingOrder = 0;
};

// A simple solid drawn through the camera with depth order.
class MeshRenderer : public Component {
  public:
    // Box: 1 across; Plane: 10 across on x-z, seen from both sides; Sphere: 1 across; Face: 1
    // across on x-z, seen from +y only (a side of something solid).
    enum class Shape { Box, Plane, Sphere, Face };
    Shape shape = Shape::Box;
    Color color;
    std::shared_ptr<Texture> texture;
    // Unlit, it shows its colour and picture as they are, like a printed board.
    bool lit = true;
};

// Part of the screen, in fractions of its size from the bottom left (y up).
struct Viewport {
    float x = 0, y = 0, width = 1, height = 1;
    friend bool operator==(Viewport, Viewport) = default;
};

// Cameras draw in order of depth, lowest first, each over the ones before within its viewport.
class Camera : public Component {
  public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    Color background{0.2f, 0.3f, 0.5f, 1};
    // Drawn behind everything, covering the view at its own aspect (cropped, never stretched).
    std::shared_ptr<Texture> backgroundTexture;
    Viewport rect;
    int depth = 0;

    // Screen pixels (y up), within the viewport, and a depth in front of the camera to world, and
    // back.
    Vec3 screenToWorldPoint(Vec3 screen, Vec2 screenSize) const;
    Vec3 worldToScreenPoint(Vec3 world, Vec2 screenSize) const;
    // The same from the camera's own space (x right, y up, z ahead).
    Vec3 viewToScreenPoint(Vec3 local, Vec2 screenSize) const;

    // viewToScreenPoint worked out once for many points.
    struct Projection {
        Vec2 origin, view;
        bool orthographic;
        float halfHeight;  // orthographic
        float slope;       // of the half height with depth, in perspective
        Vec3 toScreen(Vec3 local) const {
            float h = orthographic ? halfHeight : local.z * slope;
            if (h == 0 || view.x <= 0 || view.y <= 0) return {origin.x, origin.y, local.z};
            float aspect = view.x / view.y;
            return {origin.x + (local.x / (h * aspect) + 1) / 2 * view.x,
                    origin.y + (local.y / h + 1) / 2 * view.y, local.z};
        }
    };
    Projection projection(Vec2 screenSize) const;
};

}  // namespace engine
