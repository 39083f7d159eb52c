#pragma once

namespace engine {
class World;
}

namespace games {

// Registers the jigsaw scene "Game8_Puzzle".
void registerPuzzleScene(engine::World& world);

}  // namespace games
