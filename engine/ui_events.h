#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/math.h"

namespace engine {

class World;
class Object;
class Graphic;
class Canvas;

struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;
};

class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEvent& e) = 0;
};
class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEvent& e) = 0;
};
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& e) = 0;
};
class PointerEnterHandler {
  public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEvent& e) = 0;
};
class PointerLeaveHandler {
  public:
    virtual ~PointerLeaveHandler() = default;
    virtual void onPointerLeave(const PointerEvent& e) = 0;
};
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent& e) = 0;
    virtual void onEndDrag(const PointerEvent&) {}
};

// Sends pointer down, up, enter, leave, click and drags to the topmost UI
// element under each touch (or the nearest ancestor that handles the event).
class EventSystem {
  public:
    // Pixels a pointer must travel before a press becomes a drag.
    int dragThreshold = 10;
    // The element that takes typed text (a text entry field), if any.
    Object* selected = nullptr;

    void process(World& world);
    // Topmost hit element under a screen point, or none.
    Object* raycast(const World& world, Vec2 point) const;
    // Every visible UI graphic, back to front.
    static std::vector<Graphic*> drawOrder(const World& world);
    static std::vector<Canvas*> canvases(const World& world);

    // Drops every reference to an object that is being destroyed.
    void forget(const Object* o);

  private:
    struct Pointer {
        Object* hovered = nullptr;
        Object* pressed = nullptr;
        Object* clickTarget = nullptr;
        Object* dragTarget = nullptr;
        Vec2 pressPosition;
        Vec2 lastPosition;
        bool dragging = false;
    };
    std::map<int, Pointer> pointers_;
    // The canvases to lay out, found again when the world's liveVersion moved.
    std::vector<Canvas*> inTreeOrder_, sorted_;
    std::uint64_t canvasesVersion_ = 0;
    bool canvasesFound_ = false;
};

}  // namespace engine
