/*
 * Feeds input into a world and runs its frames, so that each press or release is followed by a
 * frame in which the world can react to it.
 */
#include "platform/driver.h"

#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/world.h"

namespace platform {

using engine::Vec2;

void Driver::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        world_.frame(frameTime_);
        elapsed_ += frameTime_;
    }
}

void Driver::advance(float seconds) {
    // The small allowance keeps rounding in the summed frame times from costing an extra frame. At
    // 1/60 s a frame, 0.05 s takes three steps, and zero seconds takes none.
    double target = elapsed_ + seconds - 1e-6;
    while (elapsed_ < target) step();
}

void Driver::touchDown(Vec2 p, int finger) {
    world_.input.touchDown(finger, p);
}
void Driver::touchMove(Vec2 p, int finger) {
    world_.input.touchMove(finger, p);
}
void Driver::touchUp(Vec2 p, int finger) {
    world_.input.touchUp(finger, p);
}

void Driver::tap(Vec2 p, int finger) {
    touchDown(p, finger);
    // Without a frame in between, down and up would both arrive before the same frame.
    step();
    touchUp(p, finger);
    step();
}

Vec2 Driver::centre(const engine::Object& o) {
    if (engine::Rect* r = o.rect()) {
        engine::Bounds b = r->worldBounds();
        // Corners (10, 20) and (110, 60) give (60, 40).
        return {(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2};
    }
    return o.position().xy();
}

bool Driver::click(std::string_view nameOrPath) {
    engine::Object* o = world_.find(nameOrPath);
    if (!o) return false;
    tap(centre(*o));
    return true;
}

void Driver::pressKey(engine::Key key) {
    world_.input.key(key, true);
    step();
    world_.input.key(key, false);
    step();
}

void Driver::type(std::string_view utf8) {
    world_.input.text(utf8);
    step();
}

std::string Driver::text(std::string_view nameOrPath) const {
    engine::Object* o = world_.find(nameOrPath);
    if (!o) return "";
    auto* t = o->get<engine::Text>();
    // The object's own text wins; its descendants are searched only when it has none.
    if (!t) t = o->getInChildren<engine::Text>(true);
    return t ? t->text : "";
}

}  // namespace platform
