#include "app/scenes.h"
#include "app/ui_build.h"
#include "engine/component.h"
#include "engine/world.h"

namespace games {

namespace {

// Until the player menu is built, the goose button goes straight on to the board, where a child
// plays against the computer (the board's default when no player count was chosen). The menu's
// background shows for a frame first; leaving in that frame leaves the board unloaded.
class StraightToBoard : public engine::Component {
  protected:
    void start() override { startRoutine(toBoard()); }

  private:
    engine::Routine toBoard() {
        co_await engine::nextFrame();
        world().loadScene("Game4_Oca");
    }
};

void buildMenuStandIn(engine::World& world) {
    engine::Object& canvas = app::ui::canvas(world, "Canvas");
    app::ui::background(canvas, "Background", "Textures/Menu/background");
    world.createRoot("Game4_Menu").add<StraightToBoard>();
}

const app::SceneSetup kScene("Game4_Menu", buildMenuStandIn);

}  // namespace

}  // namespace games
