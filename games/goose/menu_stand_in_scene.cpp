#include "app/scenes.h"
#include "engine/component.h"
#include "engine/world.h"

namespace games {

namespace {

// Until the player menu is built, the goose button goes straight to the board, where a child plays
// against the computer (the board's default when no player count was chosen).
class StraightToBoard : public engine::Component {
  protected:
    void start() override { world().loadScene("Game4_Oca"); }
};

void buildMenuStandIn(engine::World& world) {
    world.createRoot("Game4_Menu").add<StraightToBoard>();
}

const app::SceneSetup kScene("Game4_Menu", buildMenuStandIn);

}  // namespace

}  // namespace games
