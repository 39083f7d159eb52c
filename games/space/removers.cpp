/*
 * Takes objects out of play when they leave the camera's view or the play area, outlive a timer or
 * shrink too small.
 */
#include "games/space/removers.h"

#include "engine/object.h"
#include "engine/physics.h"
#include "games/space/markers.h"

namespace games {

void Bullet::onBecameInvisible() {
    object().destroy();
}

void DestroyByBoundary::onTriggerExit(engine::Collider& other) {
    other.object().destroy();
}

void DestroyByTime::start() {
    invoke([this] { object().destroy(); }, lifetime);
}

void ScaleDown::update() {
    engine::Object& o = object();
    // At 0.96 a frame, a scale of 1 falls below 0.2 after 40 frames; the next one removes the
    // object.
    if (o.localScale.x > 0.2f)
        o.localScale = o.localScale * multiplier;
    else
        o.destroy();
}

}  // namespace games
