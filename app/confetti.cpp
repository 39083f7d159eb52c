/*
 * Keeps one Piece of random motion values for each child, matched by index, and moves the children
 * from them every frame. onEnable draws the values and scatters the pieces; update then shifts,
 * turns and squeezes each child. Both do nothing without a rectangle, and the motion runs on
 * unscaled time, so a changed time scale leaves it alone.
 */
#include "app/confetti.h"

#include <cmath>
#include <numbers>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/ui_rect.h"
#include "engine/world.h"

namespace app {

namespace {
constexpr float kSway = 40;  // units either side of the piece's falling line
}

float Confetti::random(float min, float max) {
    return engine::drawUnit(generator_) * (max - min) + min;
}

void Confetti::onEnable() {
    engine::Rect* area = object().rect();
    if (!area) return;
    engine::Vec2 size = area->size();
    pieces_.clear();
    for (const auto& child : object().children()) {
        if (engine::Rect* r = child->rect())
            // Some already falling, the rest above the top edge, so the rain keeps arriving.
            r->anchoredPosition = {random(-size.x / 2, size.x / 2), random(0, size.y * 1.5f)};
        // Pushed even for a child without a rectangle, so that pieces_[i] still belongs to child
        // i.
        pieces_.push_back({random(110, 240), random(0, 2 * std::numbers::pi_v<float>),
                           random(1, 2.5f), random(-220, 220), random(0, 360), random(4, 9)});
    }
}

void Confetti::update() {
    engine::Rect* area = object().rect();
    if (!area) return;
    engine::Vec2 size = area->size();
    world().keepAnimating();
    float dt = world().time.unscaledDeltaTime;
    float now = float(world().time.unscaledTime);
    for (std::size_t i = 0; i < pieces_.size() && i < object().childCount(); ++i) {
        engine::Object& o = *object().child(i);
        engine::Rect* r = o.rect();
        if (!r) continue;
        Piece& p = pieces_[i];
        // Only the change in sway since the last frame is added, so x swings about the line the
        // piece was given and no base position needs storing.
        float swayBefore = kSway * engine::sine(p.swayPhase + p.swaySpeed * (now - dt));
        float swayNow = kSway * engine::sine(p.swayPhase + p.swaySpeed * now);
        r->anchoredPosition.x += swayNow - swayBefore;
        r->anchoredPosition.y -= p.fallSpeed * dt;
        // With an area 720 high, a piece below -400 returns at 400 in a new random column.
        if (r->anchoredPosition.y < -size.y / 2 - 40) {
            r->anchoredPosition = {random(-size.x / 2, size.x / 2), size.y / 2 + 40};
        }
        p.angle += p.spin * dt;
        o.localRotation = engine::Quat::euler(0, 0, p.angle);
        // Turning over in the air: the piece narrows and widens.
        float flutter = engine::cosine(p.flutterSpeed * now + p.swayPhase);
        o.localScale = {0.35f + 0.65f * std::abs(flutter), 1, 1};
    }
}

}  // namespace app
