#pragma once

namespace engine {
class World;
}

namespace app {

// Registers every scene of the app by name.
void registerScenes(engine::World& world);

}  // namespace app
