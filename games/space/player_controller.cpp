#include "games/space/player_controller.h"

#include "engine/object.h"
#include "engine/world.h"

namespace games {

using engine::Vec3;

namespace {
// From `from` towards `to` by at most `maxStep`; a negative step moves away.
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    Vec3 d = to - from;
    float distance = d.length();
    if (distance == 0 || (maxStep >= 0 && distance <= maxStep)) return to;
    return from + d * (maxStep / distance);
}
}  // namespace

void PlayerController::start() {
    rb = get<engine::Rigidbody>();
    audio_ = get<engine::AudioSource>();
    camera_ = world().findObjectOfType<engine::Camera>();
}

// The way to the point under the pointer, 1 unit below the play plane when the camera looks
// straight down: full speed far off, slowing to a stop right over it.
Vec3 PlayerController::towardsPointer() const {
    if (!camera_) return {};
    const engine::Vec2 p = world().input.mousePosition();
    const float depth = camera_->object().position().y + 1;
    const Vec3 w = camera_->screenToWorldPoint({p.x, p.y, depth}, world().device.screenSize);
    const Vec3 d = w - object().position();
    const float length = d.length();
    return length > 0.00001f ? d * (1 / length) : Vec3{};
}

void PlayerController::fixedUpdate() {
    const engine::Input& input = world().input;
    const float h = input.axis("Horizontal"), v = input.axis("Vertical");
    Vec3 move{h, 0, v};
    if (h == 0 && v == 0) {
        smoothDirection = moveTowards(smoothDirection, towardsPointer(), smoothing);
        move = {smoothDirection.x, 0, smoothDirection.z};
    }
    const Vec3 velocity{move.x * speed, 0, move.z * speed};
    if (rb) rb->setVelocity(velocity);
    object().setPosition(boundary.clamp(object().position()));
    object().setRotation(engine::Quat::euler(0, 0, -tilt * velocity.x));
}

void PlayerController::update() {
    // The physics step after the clamp may carry the ship a little past the edge: what is drawn
    // and hit stays inside.
    object().setPosition(boundary.clamp(object().position()));

    const engine::Input& input = world().input;
    const float now = float(world().time.time);
    if ((input.buttonHeld("Fire1") || input.keyDown(engine::Key::Space)) && now > nextFire) {
        nextFire = now + fireRate;
        if (shot && shotSpawn) copyAt(*shot, world(), shotSpawn->position(), shotSpawn->rotation());
        if (audio_) audio_->play();
    }
}

}  // namespace games
