#include "engine/visibility.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/render.h"
#include "engine/world.h"

namespace engine {

Visibility::Box Visibility::boxOf(const Component& c) {
    Box box;
    if (auto* s = dynamic_cast<const SpriteRenderer*>(&c)) {
        float x = s->size.x / 2, y = s->size.y / 2;
        box.corners = {Vec3{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}};
        box.count = 4;
        return box;
    }
    auto* m = dynamic_cast<const MeshRenderer*>(&c);
    if (!m) return box;
    Vec3 h = m->shape == MeshRenderer::Shape::Plane ? Vec3{5, 0, 5} : Vec3{0.5f, 0.5f, 0.5f};
    for (float x : {-h.x, h.x})
        for (float y : {-h.y, h.y})
            for (float z : {-h.z, h.z}) box.corners[box.count++] = {x, y, z};
    return box;
}

bool Visibility::inView(const View& view, const WorldAxes& at, const Box& box) const {
    const Camera& camera = *view.camera;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    bool nearEnough = false, farEnough = false, behind = false;
    for (int i = 0; i < box.count; ++i) {
        Vec3 local = view.inverse.rotate(at.apply(box.corners[i]) - view.position);
        Vec3 s = camera.viewToScreenPoint(local, screen_);
        nearEnough = nearEnough || s.z <= camera.farClip;
        farEnough = farEnough || s.z >= camera.nearClip;
        if (s.z <= 0) {
            behind = true;
            continue;
        }
        minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
    }
    // A box reaching behind the camera counts as seen.
    if (!nearEnough || !farEnough) return false;
    // The part of the screen the camera draws into.
    const Viewport& r = camera.rect;
    const float left = r.x * screen_.x, right = (r.x + r.width) * screen_.x;
    const float bottom = r.y * screen_.y, top = (r.y + r.height) * screen_.y;
    return behind || (maxX >= left && minX <= right && maxY >= bottom && minY <= top);
}

void Visibility::update(World& world) {
    if (!camerasFound_ || camerasVersion_ != world.liveVersion()) {
        cameras_ = world.findObjectsOfType<Camera>();
        camerasFound_ = true;
        camerasVersion_ = world.liveVersion();
    }
    if (cameras_.empty()) return;
    views_.clear();
    for (const Camera* camera : cameras_)
        views_.push_back(
            {camera, camera->object().rotation().inverse(), camera->object().position()});
    screen_ = world.device.screenSize;
    lost_.clear();
    for (const auto& root : world.roots())
        if (root->activeSelf()) walk(*root, WorldAxes{}.of(*root));
    // Destruction waits for the end of the frame, so every object named here is still there.
    for (Object* o : lost_)
        for (std::size_t i = 0; i < o->components().size(); ++i) {
            Component& c = *o->components()[i];
            if (c.isActiveAndEnabled()) c.onBecameInvisible();
        }
}

bool Visibility::walk(Object& o, const WorldAxes& at) {
    bool seen = false;
    for (const auto& c : o.components()) {
        if (seen || !c->isActiveAndEnabled()) continue;
        Box box = boxOf(*c);
        if (box.count == 0) continue;
        for (const View& view : views_)
            if (inView(view, at, box)) seen = true;
    }
    for (const auto& child : o.children())
        if (child->activeSelf() && walk(*child, at.of(*child))) seen = true;
    if (o.seen_ && !seen) lost_.push_back(&o);
    o.seen_ = seen;
    return seen;
}

}  // namespace engine
