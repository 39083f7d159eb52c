/*
 * Sets things moving: Mover and RandomRotator give their body a velocity once, at start, and leave
 * the rest to physics, while BGScroller works out its place from the clock every frame.
 */
#include "games/space/movers.h"

#include <cmath>

#include "engine/object.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/world.h"

namespace games {

using engine::Vec3;

void Mover::start() {
    if (auto* body = get<engine::Rigidbody>())
        body->setVelocity(object().rotation().rotate({0, 0, 1}) * speed);
}

namespace {
Vec3 insideUnitSphere() {
    using engine::Random;
    // Points in the cube's corners are drawn again, so no direction is favoured.
    for (;;) {
        Vec3 p{Random::range(-1.f, 1.f), Random::range(-1.f, 1.f), Random::range(-1.f, 1.f)};
        if (p.length() <= 1) return p;
    }
}
}  // namespace

void RandomRotator::start() {
    if (auto* body = get<engine::Rigidbody>())
        body->setAngularVelocity(insideUnitSphere() * tumble);
}

void BGScroller::start() {
    startPosition = object().position();
}

void BGScroller::update() {
    if (tileSizeZ <= 0) return;
    const double t = world().time.time * scrollSpeed;
    // floor keeps the offset from 0 up to tileSizeZ for negative speeds too: t = -3 with a tile of
    // 10 gives 7.
    const double offset = t - std::floor(t / tileSizeZ) * tileSizeZ;
    object().setPosition(startPosition + Vec3{0, 0, float(offset)});
}

}  // namespace games
