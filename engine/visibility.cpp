#include "engine/visibility.h"

#include <algorithm>
#include <vector>

#include "engine/object.h"
#include "engine/render.h"
#include "engine/world.h"

namespace engine {

namespace {

// The corners of a renderer's box in its object's own units.
std::vector<Vec3> corners(const Component& c) {
    if (auto* s = dynamic_cast<const SpriteRenderer*>(&c)) {
        float x = s->size.x / 2, y = s->size.y / 2;
        return {{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}};
    }
    auto* m = dynamic_cast<const MeshRenderer*>(&c);
    if (!m) return {};
    Vec3 h = m->shape == MeshRenderer::Shape::Plane ? Vec3{5, 0, 5} : Vec3{0.5f, 0.5f, 0.5f};
    std::vector<Vec3> out;
    for (float x : {-h.x, h.x})
        for (float y : {-h.y, h.y})
            for (float z : {-h.z, h.z}) out.push_back({x, y, z});
    return out;
}

// Whether the box overlaps the camera's view; a box reaching behind the camera counts as seen.
bool inView(const Camera& camera, const Object& o, const std::vector<Vec3>& box, Vec2 screen) {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    bool nearEnough = false, farEnough = false, behind = false;
    for (Vec3 p : box) {
        Vec3 s = camera.worldToScreenPoint(o.transformPoint(p), screen);
        nearEnough = nearEnough || s.z <= camera.farClip;
        farEnough = farEnough || s.z >= camera.nearClip;
        if (s.z <= 0) {
            behind = true;
            continue;
        }
        minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
    }
    if (!nearEnough || !farEnough) return false;
    // The part of the screen the camera draws into.
    const Viewport& r = camera.rect;
    const float left = r.x * screen.x, right = (r.x + r.width) * screen.x;
    const float bottom = r.y * screen.y, top = (r.y + r.height) * screen.y;
    return behind || (maxX >= left && minX <= right && maxY >= bottom && minY <= top);
}

}  // namespace

void Visibility::update(World& world) {
    cameras_ = world.findObjectsOfType<Camera>();
    if (cameras_.empty()) return;
    screen_ = world.device.screenSize;
    lost_.clear();
    for (const auto& root : world.roots())
        if (root->activeSelf()) walk(*root);
    // Destruction waits for the end of the frame, so every object named here is still there.
    for (Object* o : lost_)
        for (std::size_t i = 0; i < o->components().size(); ++i) {
            Component& c = *o->components()[i];
            if (c.isActiveAndEnabled()) c.onBecameInvisible();
        }
}

bool Visibility::walk(Object& o) {
    bool seen = false;
    for (const auto& c : o.components()) {
        if (seen || !c->isActiveAndEnabled()) continue;
        std::vector<Vec3> box = corners(*c);
        if (box.empty()) continue;
        for (const Camera* camera : cameras_)
            if (inView(*camera, o, box, screen_)) seen = true;
    }
    for (const auto& child : o.children())
        if (child->activeSelf() && walk(*child)) seen = true;
    if (o.seen_ && !seen) lost_.push_back(&o);
    o.seen_ = seen;
    return seen;
}

}  // namespace engine
