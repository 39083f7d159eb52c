/*
 * Redraws a growing line whenever its points or its clock change. addPoint restarts the clock,
 * update advances it until drawTime has passed, and both end in show, which copies the result to
 * the renderers.
 */
#include "engine/animated_line.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/render.h"
#include "engine/world.h"

namespace engine {

void AnimatedLine::addPoint(Vec3 point) {
    points_.push_back(point);
    sinceLastPoint_ = 0;
    show();
}

void AnimatedLine::clearAfter(float seconds) {
    invoke(
        [this] {
            points_.clear();
            show();
        },
        seconds);
}

void AnimatedLine::update() {
    if (points_.size() < 2 || sinceLastPoint_ >= drawTime) return;
    sinceLastPoint_ += world().time.deltaTime;
    show();
}

// Works on a copy, so points_ keeps the true end: with drawTime 0.06 and 0.03 seconds gone, the
// last point is drawn halfway.
void AnimatedLine::show() {
    std::vector<Vec3> drawn = points_;
    if (drawn.size() >= 2) {
        // The newest segment grows from the point before it.
        const float f = drawTime > 0 ? std::clamp(sinceLastPoint_ / drawTime, 0.f, 1.f) : 1.f;
        const Vec3 from = drawn[drawn.size() - 2];
        drawn.back() = from + (drawn.back() - from) * f;
    }
    for (const auto& c : object().components())
        if (auto* line = dynamic_cast<LineRenderer*>(c.get())) {
            line->points = drawn;
            line->useWorldSpace = true;
        }
}

}  // namespace engine
