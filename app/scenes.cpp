#include "app/scenes.h"

#include "app/game_helper.h"
#include "app/main_menu.h"
#include "engine/world.h"
#include "games/cards/memory_scene.h"
#include "games/drag/puzzle_scene.h"

namespace app {

// One line per scene setup.
void registerScenes(engine::World& world) {
    registerMainMenuScene(world);
    registerParentalScreenScene(world);
    games::registerMemoryScene(world);
    games::registerPuzzleScene(world);
}

}  // namespace app
