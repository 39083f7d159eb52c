/*
 * Turns each frame's touches into UI events. The canvases in the world are found, sorted and laid
 * out, then each touch is tested against their graphics from front to back, and the event goes to
 * the nearest object at or above the hit that handles it. What a finger hovers over, pressed or
 * may drag is kept in pointers_ from its first touch until it lifts. Those are plain object
 * pointers, so forget must run before an object is freed.
 */
#include "engine/ui_events.h"

#include <algorithm>
#include <cmath>

#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/world.h"

namespace engine {

namespace {

// The search starts at o itself and goes up. A disabled handler does not count, so the event
// passes on to an ancestor. A null o gives null.
template <class H>
Object* handlerIn(Object* o) {
    for (; o; o = o->parent())
        for (const auto& c : o->components())
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
    return nullptr;
}

template <class H, class F>
void send(Object* o, F&& f) {
    if (!o) return;
    // By index, with the size read again each turn, because a handler may add components to its
    // own object.
    for (std::size_t i = 0; i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        if (auto* h = dynamic_cast<H*>(c); h && c->isActiveAndEnabled()) f(*h);
    }
}

bool insideMasks(const Object& o, Vec2 p) {
    for (const Object* a = &o; a; a = a->parent())
        if (a->get<Mask>() && a->rect() && !a->rect()->contains(p)) return false;
    return true;
}

// Parents go in before their children and earlier siblings before later ones, so later entries lie
// on top. raycast relies on this order.
void collect(Object& o, std::vector<Graphic*>& out) {
    if (!o.activeSelf()) return;
    for (const auto& c : o.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled() && g->rect())
            out.push_back(g);
    for (const auto& child : o.children()) collect(*child, out);
}

void findCanvases(Object& o, std::vector<Canvas*>& out) {
    if (!o.activeSelf()) return;
    // The search stops at an enabled canvas, so one nested inside it is not listed apart, and
    // collect reaches its graphics through the outer one. A disabled canvas does not end the
    // search.
    if (auto* c = o.get<Canvas>(); c && c->enabled()) {
        out.push_back(c);
        return;
    }
    for (const auto& child : o.children()) findCanvases(*child, out);
}

void sortCanvases(std::vector<Canvas*>& canvases) {
    // Stable, so canvases with the same sortOrder keep their tree order and the later one stays in
    // front.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
}

}  // namespace

std::vector<Canvas*> EventSystem::canvases(const World& world) {
    std::vector<Canvas*> out;
    for (const auto& r : world.roots()) findCanvases(*r, out);
    sortCanvases(out);
    return out;
}

std::vector<Graphic*> EventSystem::drawOrder(const World& world) {
    std::vector<Graphic*> out;
    for (Canvas* c : canvases(world)) collect(c->object(), out);
    return out;
}

Object* EventSystem::raycast(const World& world, Vec2 p) const {
    auto graphics = drawOrder(world);
    // Backwards, so the frontmost graphic wins. A graphic without any handler still blocks what
    // lies behind it unless raycastTarget is off.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = *it;
        if (g->raycastTarget && g->rect()->contains(p) && insideMasks(g->object(), p))
            return &g->object();
    }
    return nullptr;
}

void EventSystem::forget(const Object* o) {
    if (selected == o) selected = nullptr;
    for (auto& [id, p] : pointers_)
        for (Object** ref : {&p.hovered, &p.pressed, &p.clickTarget, &p.dragTarget})
            if (*ref == o) *ref = nullptr;
}

void EventSystem::process(World& world) {
    if (!canvasesFound_ || canvasesVersion_ != world.liveVersion()) {
        inTreeOrder_.clear();
        for (const auto& r : world.roots()) findCanvases(*r, inTreeOrder_);
        canvasesFound_ = true;
        canvasesVersion_ = world.liveVersion();
    }
    // Sorted afresh: a sort order may have changed since they were found.
    sorted_ = inTreeOrder_;
    sortCanvases(sorted_);
    // Layout comes before the touches because raycast uses the rectangles it sets.
    for (Canvas* c : sorted_) c->layout(world.device.screenSize);

    for (const Touch& t : world.input.touches()) {
        Pointer& p = pointers_[t.fingerId];
        PointerEvent e{t.fingerId, t.position, p.pressPosition, t.position - p.lastPosition};
        Object* hit = raycast(world, t.position);
        Object* hovered = handlerIn<PointerEnterHandler>(hit);
        bool lifted = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;

        if (t.phase == TouchPhase::Began) {
            // Clears anything left under this finger id. The event was built from the old state,
            // so its press position and delta are set again too.
            p = Pointer{};
            p.pressPosition = p.lastPosition = t.position;
            e.pressPosition = t.position;
            e.delta = {};
            if (handlerIn<PointerClickHandler>(hit) != selected) selected = nullptr;
            p.pressed = handlerIn<PointerDownHandler>(hit);
            p.clickTarget = handlerIn<PointerClickHandler>(hit);
            p.dragTarget = handlerIn<DragHandler>(hit);
            send<PointerDownHandler>(p.pressed, [&](auto& h) { h.onPointerDown(e); });
        }
        // A lifted finger skips this, as it gets its leave event below.
        if (!lifted && hovered != p.hovered) {
            send<PointerLeaveHandler>(p.hovered, [&](auto& h) { h.onPointerLeave(e); });
            p.hovered = hovered;
            send<PointerEnterHandler>(p.hovered, [&](auto& h) { h.onPointerEnter(e); });
        }
        if (t.phase == TouchPhase::Moved && p.dragTarget) {
            Vec2 d = t.position - p.pressPosition;
            // With the threshold at 10, a move of (6, 8) from the press has length 10 and starts
            // the drag. onBeginDrag and the first onDrag then come from the same touch, and
            // dragging stays on even if the finger returns.
            if (!p.dragging && std::sqrt(d.x * d.x + d.y * d.y) >= float(dragThreshold)) {
                p.dragging = true;
                p.clickTarget = nullptr;  // a drag is not a click
                send<DragHandler>(p.dragTarget, [&](auto& h) { h.onBeginDrag(e); });
            }
            if (p.dragging) send<DragHandler>(p.dragTarget, [&](auto& h) { h.onDrag(e); });
        }
        p.lastPosition = t.position;
        if (!lifted) continue;

        // The pressed object hears the release even when the finger has moved off it.
        send<PointerUpHandler>(p.pressed, [&](auto& h) { h.onPointerUp(e); });
        // A cancelled touch never clicks, and the finger must still be over the same click handler
        // it went down on.
        if (t.phase == TouchPhase::Ended && p.clickTarget &&
            handlerIn<PointerClickHandler>(hit) == p.clickTarget)
            send<PointerClickHandler>(p.clickTarget, [&](auto& h) { h.onPointerClick(e); });
        if (p.dragging) send<DragHandler>(p.dragTarget, [&](auto& h) { h.onEndDrag(e); });
        send<PointerLeaveHandler>(p.hovered, [&](auto& h) { h.onPointerLeave(e); });
        pointers_.erase(t.fingerId);
    }
}

}  // namespace engine
