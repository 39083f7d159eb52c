#pragma once

#include <filesystem>
#include <functional>

namespace engine {
class World;
}

namespace platform {

class Window;
class Renderer;

struct LoopOptions {
    int frames = 0;  // stop after this many; 0: until the window closes or the world quits
    std::filesystem::path screenshot;  // the last frame, when set
    // What waits until the first picture is on screen, so as not to delay it.
    std::function<void()> afterFirstFrame;
};

// Runs the world in the window with the real frame time, paced to about 60 frames a second.
// A frame whose draw list did not change is not drawn again; when nothing is due either, the loop
// sleeps until the next event or whatever is due next. Returns the exit code.
int runWindowLoop(engine::World& world, Window& window, Renderer& renderer,
                  const LoopOptions& options);

}  // namespace platform
