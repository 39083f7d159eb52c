#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace engine {
class World;
}

namespace platform {

class Window;
class Renderer;
class FirstFrame;

struct LoopOptions {
    int frames = 0;  // stop after this many; 0: until the window closes or the world quits
    std::filesystem::path screenshot;  // the last frame, when set
    // What waits until the first picture is on screen, so as not to delay it.
    std::function<void()> afterFirstFrame;
    // A first frame drawn ahead, its world frame run: shown first when it fits the window.
    const FirstFrame* firstFrame = nullptr;
    // What the platform has to do while the world waits (close the sound device after a silence):
    // run after every frame, it returns the seconds until it is to run again.
    std::function<double()> idle;
};

// Runs the world in the window with the real frame time, paced to about 60 frames a second.
// A frame whose draw list did not change is not drawn again; when nothing is due either, the loop
// sleeps until the next event or whatever is due next. Returns the exit code.
int runWindowLoop(engine::World& world, Window& window, Renderer& renderer,
                  const LoopOptions& options);

// One frame of that loop at a time, for a host that calls each frame itself (the browser).
class WindowStepper {
  public:
    WindowStepper(engine::World& world, Window& window, Renderer& renderer,
                  const LoopOptions& options);
    ~WindowStepper();
    WindowStepper(const WindowStepper&) = delete;
    WindowStepper& operator=(const WindowStepper&) = delete;

    // The events so far, a frame of the time since the last and its picture if it changed. False
    // when the app should close: the window closed, the world quit or the frames asked for ran.
    bool step();
    // Frames drawn so far.
    int framesDrawn() const;
    // Seconds until the next frame has something to do without new input: 0 when this one drew
    // something new; infinity when nothing is due.
    double secondsUntilDue() const;
    // The host sleeps until then or an event: the next frame counts all the time slept.
    void sleep();

  private:
    class Loop;
    friend int runWindowLoop(engine::World&, Window&, Renderer&, const LoopOptions&);
    std::unique_ptr<Loop> loop_;
};

}  // namespace platform
