#pragma once

#include <string_view>

#include "engine/world.h"

namespace app {

// Puts a scene's setup on the app's list of scenes under its name. Each scene setup file holds
// one as a static, so a new game adds its scene without touching a shared list:
//     const app::SceneSetup kScene("Game2_Memory", buildMemoryScene);
// A scene's assets are its folder's package: the one of the game folder its setup is in (a setup
// in app/ has the shell's).
struct SceneSetup {
    SceneSetup(const char* name, engine::SceneBuilder build, const char* file = __builtin_FILE());
};

// Registers every scene of the app with the world.
void registerScenes(engine::World& world);
// Registers only the named scene of the app; false if the app has none of that name.
bool registerScene(engine::World& world, std::string_view name);

}  // namespace app
