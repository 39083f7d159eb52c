#pragma once

#include <string>
#include <string_view>

#include "engine/input.h"
#include "engine/math.h"

namespace engine {
class World;
class Object;
}  // namespace engine

namespace platform {

// Drives a world the way a player would, one fixed frame time at a time:
// for tests, scripted sessions and monkey runs.
class Driver {
  public:
    explicit Driver(engine::World& world, float frameTime = 1.f / 60.f)
        : world_(world), frameTime_(frameTime) {}

    void step(int frames = 1);
    // Steps whole frames until at least this much unscaled time has passed.
    void advance(float seconds);

    void touchDown(engine::Vec2 p, int finger = 0);
    void touchMove(engine::Vec2 p, int finger = 0);
    void touchUp(engine::Vec2 p, int finger = 0);
    // Down, a frame, up, a frame.
    void tap(engine::Vec2 p, int finger = 0);
    // Taps the centre of an active UI element found by name or path; false if there is none.
    bool click(std::string_view nameOrPath);
    void pressKey(engine::Key key);
    void type(std::string_view utf8);

    // The text of a UI text on the object (or its first text below it), or "".
    std::string text(std::string_view nameOrPath) const;
    // Screen centre of an object (its rectangle's centre for UI).
    static engine::Vec2 centre(const engine::Object& o);

    float frameTime() const { return frameTime_; }

  private:
    engine::World& world_;
    float frameTime_;
    double elapsed_ = 0;
};

}  // namespace platform
