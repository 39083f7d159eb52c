#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine

namespace app {

struct WinLayerOptions {
    bool winText = true;
    bool winScore = false;
};

// Adds the hidden win screen on its own canvas above the scene (root object "WinCanvas", child
// "WinLayer" carrying the WinScript and the visuals) and returns the WinLayer object.
// Activating it runs the win screen.
engine::Object& addWinLayer(engine::World& world, const WinLayerOptions& options = {});

}  // namespace app
