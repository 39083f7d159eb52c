/*
 * Decides at the end of a frame which objects the cameras see, and tells those that dropped out of
 * sight. update prepares one view per camera, and walk carries each object's axes in every
 * camera's space down the tree, testing renderer boxes with inView. An object counts as seen when
 * it or an active descendant is. The callbacks run only after the whole walk, so they cannot
 * change the tree under it.
 */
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
    // Half extents: a plane is 10 by 10 units, a face 1 by 1, and other shapes use a unit cube.
    // The flat ones list each corner twice, which does no harm.
    const Vec3 h = m->shape == MeshRenderer::Shape::Plane  ? Vec3{5, 0, 5}
                   : m->shape == MeshRenderer::Shape::Face ? Vec3{0.5f, 0, 0.5f}
                                                           : Vec3{0.5f, 0.5f, 0.5f};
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
        Vec3 s = view.projection.toScreen(at.apply(box.corners[i]));
        // One corner before the far plane and one beyond the near plane are enough, and they need
        // not be the same corner.
        nearEnough = nearEnough || s.z <= camera.farClip;
        farEnough = farEnough || s.z >= camera.nearClip;
        // Such a corner has no usable screen position, so it stays out of the screen bounds and
        // only sets behind.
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
    // Leaves every seen_ flag as it was, so losing the last camera sends no onBecameInvisible.
    if (cameras_.empty()) return;
    screen_ = world.device.screenSize;
    views_.clear();
    for (const Camera* camera : cameras_) {
        const Quat inverse = camera->object().rotation().inverse();
        const Vec3 position = camera->object().position();
        // The world's axes and origin as the camera sees them: the origin is first moved by minus
        // the camera's position, then everything is turned by the inverse rotation.
        views_.push_back({camera,
                          {inverse.rotate({1, 0, 0}), inverse.rotate({0, 1, 0}),
                           inverse.rotate({0, 0, 1}), inverse.rotate(Vec3{} - position)},
                          camera->projection(screen_)});
    }
    const std::size_t views = views_.size();
    placements_.resize(views);
    lost_.clear();
    for (const auto& root : world.roots()) {
        if (!root->activeSelf()) continue;
        for (std::size_t v = 0; v < views; ++v) placements_[v] = views_[v].ofWorld.of(*root);
        walk(*root, 0);
    }
    // Destruction waits for the end of the frame, so every object named here is still there.
    for (Object* o : lost_)
        for (std::size_t i = 0; i < o->components().size(); ++i) {
            Component& c = *o->components()[i];
            if (c.isActiveAndEnabled()) c.onBecameInvisible();
        }
}

bool Visibility::walk(Object& o, std::size_t at) {
    const std::size_t views = views_.size();
    bool seen = false;
    for (const auto& c : o.components()) {
        if (seen) break;
        if (!c->isActiveAndEnabled()) continue;
        Box box = boxOf(*c);
        for (std::size_t v = 0; v < views && box.count > 0 && !seen; ++v)
            seen = inView(views_[v], placements_[at + v], box);
    }
    // By index: placements_ grows as the walk goes deeper.
    const std::size_t next = at + views;
    if (!o.children().empty() && placements_.size() < next + views)
        placements_.resize(next + views);
    for (const auto& child : o.children()) {
        if (!child->activeSelf()) continue;
        for (std::size_t v = 0; v < views; ++v)
            placements_[next + v] = placements_[at + v].of(*child);
        // Children are walked even when this object is already known to be seen, since each keeps
        // a seen_ flag of its own.
        if (walk(*child, next)) seen = true;
    }
    if (o.seen_ && !seen) lost_.push_back(&o);
    o.seen_ = seen;
    return seen;
}

}  // namespace engine
