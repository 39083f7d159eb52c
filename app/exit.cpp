/*
 * Leaves an activity, by a tap on the button or by the Back key, both ending in Exit::onTouchExit.
 * An exit with an advert requests it at start, so that it has the length of the activity to load.
 * toMainMenu wins over toExitApp, and sceneName counts only when both are false.
 */
#include "app/exit.h"

#include "app/dialog.h"
#include "app/game_helper.h"
#include "app/ui_build.h"
#include "engine/ui_controls.h"
#include "engine/world.h"

namespace app {

static_assert(kExitButtonSize.x >= kSmallestTarget && kExitButtonSize.x <= kLargestExitButton &&
                  kExitButtonSize.y == kExitButtonSize.x,
              "a round exit button a child can hit that leaves the play its room");

void Exit::start() {
    if (showIntestitial) GameHelper::RequestInterstitial();
}

void Exit::update() {
    if (backLeaves(world())) onTouchExit();
}

void Exit::onTouchExit() {
    if (showIntestitial) GameHelper::ShowIntestitial();
    if (toMainMenu)
        world().loadScene("MainMenu");
    else if (toExitApp)
        world().device.quit();
    else
        world().loadScene(sceneName);
}

Exit& addExitButton(engine::Object& canvas) {
    engine::Object& o = ui::element(canvas, "Exit", kExitButtonInset, kExitButtonSize, {0, 1});
    auto& picture = ui::image(o, "Textures/UI/exit");
    auto& exit = o.add<Exit>();
    auto& button = o.add<engine::Button>();
    button.targetGraphic = &picture;
    // Holds a reference to the Exit, which sits on the same object as the button.
    button.onClick.push_back([&exit] { exit.onTouchExit(); });
    return exit;
}

}  // namespace app
