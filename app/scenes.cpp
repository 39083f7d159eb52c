#include "app/scenes.h"

#include "engine/world.h"

namespace app {

void registerScenes(engine::World&) {}

}  // namespace app
