/*
 * Turns raw events from the platform into a steady picture of input for one frame. The event
 * methods only append to queue_; nothing a reader sees changes until beginFrame() clears the last
 * frame's edges and applies the events in order. Touch events that would hide an earlier change of
 * the same finger move to deferred_ and are applied first in the next frame. Touches can then
 * drive the mouse, which in turn feeds the "Fire1" button.
 */
#include "engine/input.h"

#include <algorithm>

namespace engine {

// Edges are set only on a change, so repeated downs of a held key give one down. A press and
// release within one frame leave both down and up set with held false, so a quick click is still
// seen.
void Input::ButtonState::press(bool pressed) {
    if (pressed && !held) down = true;
    if (!pressed && held) up = true;
    held = pressed;
}

void Input::touchDown(int finger, Vec2 p) {
    queue_.push_back({Event::Kind::TouchDown, finger, p});
}
void Input::touchMove(int finger, Vec2 p) {
    queue_.push_back({Event::Kind::TouchMove, finger, p});
}
void Input::touchUp(int finger, Vec2 p) {
    queue_.push_back({Event::Kind::TouchUp, finger, p});
}
void Input::touchCancel(int finger) {
    queue_.push_back({Event::Kind::TouchCancel, finger, {}});
}
void Input::mouseMove(Vec2 p) {
    queue_.push_back({Event::Kind::MouseMove, 0, p});
}
void Input::mouseButton(int button, bool down) {
    queue_.push_back({Event::Kind::MouseButton, button, {}, down});
}
void Input::key(Key k, bool down) {
    queue_.push_back({Event::Kind::Key, int(k), {}, down});
}
void Input::text(std::string_view utf8) {
    queue_.push_back({Event::Kind::Text, 0, {}, false, std::string(utf8)});
}

// The pointer is into touches_, so it holds only until a touch is added or erased.
Touch* Input::findTouch(int finger) {
    for (auto& t : touches_)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

void Input::beginFrame() {
    // Ended and cancelled touches stay for the frame that reports them and go at the start of the
    // next.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
    });
    for (auto& t : touches_) {
        // A finger with no event this frame stays Stationary with no movement; apply() overrides
        // this for the others.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    for (auto& k : keys_) k.clearEdges();
    for (auto& b : mouseButtons_) b.clearEdges();
    typed_.clear();

    // Deferred events are older than the queued ones, so they go first. They are moved out because
    // apply() may add to deferred_ again during the loop.
    std::vector<Event> events = std::move(deferred_);
    deferred_.clear();
    events.insert(events.end(), queue_.begin(), queue_.end());
    queue_.clear();
    for (const auto& e : events) apply(e);
    // Runs after the events, so that a touch overrides what the real mouse did in this frame.
    if (simulateMouseWithTouches) simulateMouse();
}

// Two taps of one finger queued together (down, up, down, up) spread over four frames: Began,
// Ended, Began, Ended. Without this the first tap would end before anyone saw it begin.
bool Input::waitsForNextFrame(const Event& e) {
    const bool touch = e.kind == Event::Kind::TouchDown || e.kind == Event::Kind::TouchMove ||
                       e.kind == Event::Kind::TouchUp || e.kind == Event::Kind::TouchCancel;
    // Mouse, key and text events are not held back; their ids are not fingers and must not be
    // matched against deferred_.
    if (!touch) return false;
    // Once one of a finger's events waits, the rest follow it in order.
    for (const auto& d : deferred_)
        if (d.id == e.id) return true;
    const Touch* t = findTouch(e.id);
    if (!t) return false;
    // One change of a finger a frame: a touch that began is reported before its end, one that
    // ended before the finger's next down (a second tap in the same frame).
    if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Cancelled) return true;
    return t->phase == TouchPhase::Began &&
           (e.kind == Event::Kind::TouchUp || e.kind == Event::Kind::TouchCancel);
}

void Input::apply(const Event& e) {
    if (waitsForNextFrame(e)) {
        deferred_.push_back(e);
        return;
    }
    Touch* t = nullptr;
    switch (e.kind) {
        case Event::Kind::TouchDown:
            // A second down for a finger already on the screen is ignored, which keeps one touch
            // per finger.
            if (findTouch(e.id)) return;
            touches_.push_back({e.id, e.position, {}, TouchPhase::Began});
            return;
        case Event::Kind::TouchMove:
            if (!(t = findTouch(e.id))) return;
            // Moves add up over the frame: from x 10 to 15 and then 12 gives a delta of 5 - 3 = 2.
            // A touch that moves in its first frame still reports Began.
            t->deltaPosition = t->deltaPosition + (e.position - t->position);
            t->position = e.position;
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            return;
        case Event::Kind::TouchUp:
        case Event::Kind::TouchCancel:
            if (!(t = findTouch(e.id))) return;
            // A cancel carries no position, so the touch keeps its last one.
            if (e.kind == Event::Kind::TouchUp) {
                t->deltaPosition = t->deltaPosition + (e.position - t->position);
                t->position = e.position;
            }
            t->phase = e.kind == Event::Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Cancelled;
            return;
        case Event::Kind::MouseMove:
            mousePosition_ = e.position;
            return;
        case Event::Kind::MouseButton:
            if (e.id >= 0 && e.id < int(mouseButtons_.size())) mouseButtons_[e.id].press(e.down);
            return;
        case Event::Kind::Key:
            // Key::Count is only the size of the table, so it is refused along with anything
            // outside it.
            if (e.id >= 0 && e.id < int(Key::Count)) keys_[e.id].press(e.down);
            return;
        case Event::Kind::Text:
            typed_ += e.text;
            return;
    }
}

void Input::simulateMouse() {
    // With no touches the real mouse keeps its position and buttons.
    if (touches_.empty()) return;
    // The front touch is the one longest in the list, since new ones are added at the back and
    // erasing keeps the order.
    const Touch& first = touches_.front();
    mousePosition_ = first.position;
    bool pressed = first.phase != TouchPhase::Ended && first.phase != TouchPhase::Cancelled;
    // In the frame where the touch ends it is still listed, which is what releases the button and
    // sets its up edge.
    mouseButtons_[0].press(pressed);
}

bool Input::mouseButtonHeld(int b) const {
    return b >= 0 && b < int(mouseButtons_.size()) && mouseButtons_[b].held;
}
bool Input::mouseButtonDown(int b) const {
    return b >= 0 && b < int(mouseButtons_.size()) && mouseButtons_[b].down;
}
bool Input::mouseButtonUp(int b) const {
    return b >= 0 && b < int(mouseButtons_.size()) && mouseButtons_[b].up;
}

float Input::axis(std::string_view name) const {
    // Two keys for the same side count once, and opposite sides cancel: Left with A gives -1, Left
    // with D gives 0.
    auto pair = [this](Key minus1, Key minus2, Key plus1, Key plus2) {
        float v = 0;
        if (keyHeld(minus1) || keyHeld(minus2)) v -= 1;
        if (keyHeld(plus1) || keyHeld(plus2)) v += 1;
        return v;
    };
    if (name == "Horizontal") return pair(Key::Left, Key::A, Key::Right, Key::D);
    if (name == "Vertical") return pair(Key::Down, Key::S, Key::Up, Key::W);
    return 0;
}

bool Input::buttonHeld(std::string_view name) const {
    // Mouse button 0 counts too, so a touch also fires while it drives the mouse. Other names give
    // false.
    return name == "Fire1" &&
           (keyHeld(Key::LeftControl) || keyHeld(Key::Space) || mouseButtonHeld(0));
}

bool Input::buttonDown(std::string_view name) const {
    return name == "Fire1" &&
           (keyDown(Key::LeftControl) || keyDown(Key::Space) || mouseButtonDown(0));
}

}  // namespace engine
