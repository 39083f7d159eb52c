#include "app/scenes.h"

#include "app/game_helper.h"
#include "app/main_menu.h"
#include "engine/world.h"

namespace app {

// One line per scene setup.
void registerScenes(engine::World& world) {
    registerMainMenuScene(world);
    registerParentalScreenScene(world);
}

}  // namespace app
