#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // pixels, origin bottom left, y up
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class Key {
    Back,  // Escape on a desktop, the Back key on a phone
    Left,
    Right,
    Up,
    Down,
    A,
    D,
    W,
    S,
    Space,
    Return,
    Backspace,
    LeftControl,
    Count
};

// Input of one frame. The platform queues raw events between frames; the
// world turns them into this frame's state at the start of the frame.
class Input {
  public:
    // Raw events, queued by the platform (or a test) before a frame.
    void touchDown(int finger, Vec2 position);
    void touchMove(int finger, Vec2 position);
    void touchUp(int finger, Vec2 position);
    void touchCancel(int finger);
    void mouseMove(Vec2 position);
    void mouseButton(int button, bool down);
    void key(Key key, bool down);
    void text(std::string_view utf8);

    void beginFrame();

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return int(touches_.size()); }
    const Touch& touch(int index) const { return touches_.at(index); }

    Vec2 mousePosition() const { return mousePosition_; }
    bool mouseButtonHeld(int button) const;
    bool mouseButtonDown(int button) const;
    bool mouseButtonUp(int button) const;
    // Touches also drive the mouse unless this is switched off.
    bool simulateMouseWithTouches = true;

    bool keyHeld(Key k) const { return keys_[index(k)].held; }
    bool keyDown(Key k) const { return keys_[index(k)].down; }
    bool keyUp(Key k) const { return keys_[index(k)].up; }
    // "Horizontal" and "Vertical" in -1..1; "Fire1" as a button.
    float axis(std::string_view name) const;
    bool buttonHeld(std::string_view name) const;
    bool buttonDown(std::string_view name) const;
    // Text typed this frame.
    const std::string& typedText() const { return typed_; }
    // No finger down and nothing queued: the next frame has no input to take.
    bool still() const { return queue_.empty() && deferred_.empty() && touches_.empty(); }

  private:
    struct Event {
        enum class Kind {
            TouchDown,
            TouchMove,
            TouchUp,
            TouchCancel,
            MouseMove,
            MouseButton,
            Key,
            Text
        };
        Event(Kind k, int i, Vec2 p, bool d = false, std::string t = {})
            : kind(k), id(i), position(p), down(d), text(std::move(t)) {}
        Kind kind;
        int id = 0;
        Vec2 position;
        bool down = false;
        std::string text;
    };
    struct ButtonState {
        bool held = false, down = false, up = false;
        void press(bool pressed);
        void clearEdges() { down = up = false; }
    };
    static std::size_t index(Key k) { return std::size_t(k); }
    void apply(const Event& e);
    // Whether a touch event belongs to a later frame than this one.
    bool waitsForNextFrame(const Event& e);
    Touch* findTouch(int finger);
    void simulateMouse();

    std::vector<Event> queue_;
    std::vector<Event> deferred_;  // touch events for the next frame, in order
    std::vector<Touch> touches_;
    std::array<ButtonState, std::size_t(Key::Count)> keys_{};
    std::array<ButtonState, 3> mouseButtons_{};
    Vec2 mousePosition_;
    std::string typed_;
};

}  // namespace engine
