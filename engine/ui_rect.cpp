/*
 * Works out where UI rectangles lie and fits canvases to the screen. A rectangle's size depends on
 * its parent's, so size climbs the parents until one has no rectangle, which counts as zero size.
 * Canvas::layout sets the top of that chain, so it has to run before sizes or hits below it are
 * read.
 */
#include "engine/ui_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"

namespace engine {

Vec2 Rect::parentSize() const {
    Object* p = object().parent();
    return p && p->rect() ? p->rect()->size() : Vec2{};
}

Vec2 Rect::size() const {
    Vec2 ps = parentSize();
    // With a parent 800 wide, anchors at 0.25 and 0.75 and a sizeDelta of -20, the width is 800 *
    // 0.5 - 20 = 380.
    return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

void Rect::setSize(Vec2 s) {
    Vec2 ps = parentSize();
    sizeDelta = {s.x - ps.x * (anchorMax.x - anchorMin.x),
                 s.y - ps.y * (anchorMax.y - anchorMin.y)};
}

void Rect::stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

Vec2 Rect::anchorReference() const {
    Object* p = object().parent();
    if (!p || !p->rect()) return {};
    Vec2 ps = p->rect()->size();
    Vec2 pp = p->rect()->pivot;
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    return {ps.x * (lerp(anchorMin.x, anchorMax.x, pivot.x) - pp.x),
            ps.y * (lerp(anchorMin.y, anchorMax.y, pivot.y) - pp.y)};
}

// All four corners are transformed because the object may be rotated; the result is the upright
// box around them, and contains tests against that box.
Bounds Rect::worldBounds() const {
    Vec2 s = size();
    Vec2 lo{-pivot.x * s.x, -pivot.y * s.y};
    Vec2 hi{lo.x + s.x, lo.y + s.y};
    Bounds b{{1e30f, 1e30f, 0}, {-1e30f, -1e30f, 0}};
    for (Vec2 c : {lo, hi, Vec2{lo.x, hi.y}, Vec2{hi.x, lo.y}}) {
        Vec3 w = object().transformPoint({c.x, c.y, 0});
        b.min = {std::min(b.min.x, w.x), std::min(b.min.y, w.y), 0};
        b.max = {std::max(b.max.x, w.x), std::max(b.max.y, w.y), 0};
    }
    return b;
}

bool Rect::contains(Vec2 p) const {
    Bounds b = worldBounds();
    return p.x >= b.min.x && p.x <= b.max.x && p.y >= b.min.y && p.y <= b.max.y;
}

void Canvas::layout(Vec2 screen) {
    if (referenceResolution.x > 0 && referenceResolution.y > 0 && screen.x > 0 && screen.y > 0) {
        if (matchShorterSide) {
            scaleFactor = std::min(screen.x, screen.y) /
                          std::min(referenceResolution.x, referenceResolution.y);
        } else {
            float lw = std::log2(screen.x / referenceResolution.x);
            float lh = std::log2(screen.y / referenceResolution.y);
            // Averaging logarithms lets opposite changes cancel: a screen twice as wide and half
            // as high as the reference gives 1 and -1, so at 0.5 the scale is 2^0 = 1.
            scaleFactor = std::exp2(lw + (lh - lw) * matchWidthOrHeight);
        }
    }
    float s = scaleFactor > 0 ? scaleFactor : 1;
    if (Rect* r = object().rect()) {
        r->anchorMin = r->anchorMax = r->pivot = {0.5f, 0.5f};
        // Divided by the scale, so that once localScale is applied the canvas covers exactly the
        // screen.
        r->sizeDelta = {screen.x / s, screen.y / s};
    }
    object().setLocalPosition({screen.x / 2, screen.y / 2, 0});
    object().localScale = {s, s, 1};
}

}  // namespace engine
