#pragma once

#include <vector>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace app {

struct WinLayerOptions {
    bool winText = true;
    bool winScore = false;
    // The rectangles of the scene's play (its board, its cards): the message stands beside them
    // where the screen leaves it room, else in the middle.
    std::vector<const engine::Object*> content = {};
};

// Adds the hidden win screen on its own canvas above the scene (root object "WinCanvas", child
// "WinLayer" carrying the WinScript and the visuals) and returns the WinLayer object.
// Activating it runs the win screen.
engine::Object& addWinLayer(engine::World& world, const WinLayerOptions& options = {});

}  // namespace app
