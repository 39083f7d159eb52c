#pragma once

namespace engine {
class World;
}

namespace games {

// Registers the memory game's scene, "Game2_Memory".
void registerMemoryScene(engine::World& world);

}  // namespace games
