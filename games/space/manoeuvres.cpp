/*
 * Hazards are steered by two halves that share `targetManouver`: a routine begun in start() picks
 * a sideways speed at random intervals, and fixedUpdate() eases the body towards it, then clamps
 * the place and banks. The speed along z passes through unchanged, so a manoeuvre does not slow
 * the approach.
 */
#include "games/space/manoeuvres.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/random.h"
#include "engine/world.h"

namespace games {

namespace {
// A random value between a and b, in whichever order they come.
float between(float a, float b) {
    return engine::Random::range(std::min(a, b), std::max(a, b));
}
float moveTowards(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep) return to;
    return from + (to > from ? maxStep : -maxStep);
}
constexpr float kZMargin = 20;
}  // namespace

void SidewaysSteering::fixedUpdate() {
    if (!rb) return;
    const engine::Vec3 v = rb->velocity();
    // `smoothing` is an acceleration: at 7.5, going from 0 to 5 units per second takes two thirds
    // of a second.
    const float vx = moveTowards(v.x, targetManouver, smoothing * world().time.fixedDeltaTime);
    rb->setVelocity({vx, 0, v.z});
    object().setPosition(boundary.clamp(object().position(), kZMargin));
    object().setRotation(engine::Quat::euler(0, 0, -tilt * vx));
}

void EvasiveManouver::start() {
    rb = get<engine::Rigidbody>();
    startRoutine(Evade());
}

engine::Routine EvasiveManouver::Evade() {
    co_await engine::wait(between(startWait.x, startWait.y));
    for (;;) {
        // From x = 0 or right of it, between -dodge and 1; left of it, between 1 and dodge.
        const float side = object().position().x >= 0 ? -1.f : 1.f;
        targetManouver = between(1, dodge * side);
        co_await engine::wait(between(manouverTime.x, manouverTime.y));
        targetManouver = 0;
        co_await engine::wait(between(manouverWait.x, manouverWait.y));
    }
}

void ZigZagManouver::start() {
    rb = get<engine::Rigidbody>();
    startRoutine(Evade());
}

engine::Routine ZigZagManouver::Evade() {
    for (;;) {
        // The edge's coordinate serves as a speed: at x = 3 with xMin = -5.5 the hazard heads left
        // at up to 5.5 units per second.
        targetManouver = object().position().x > 0 ? boundary.xMin : boundary.xMax;
        co_await engine::wait(between(manouverTime.x, manouverTime.y));
    }
}

}  // namespace games
