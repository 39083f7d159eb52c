/*
 * Collects the setups announced by SceneSetup statics and registers them with a world, all
 * together or one by name.
 */
#include "app/scenes.h"

#include <utility>
#include <vector>

namespace app {

namespace {

struct Entry {
    const char* name;
    engine::SceneBuilder build;
};

// Built on first use, so statics in other files can add to it whatever order they are constructed
// in.
std::vector<Entry>& setups() {
    static std::vector<Entry> list;
    return list;
}

}  // namespace

SceneSetup::SceneSetup(const char* name, engine::SceneBuilder build) {
    setups().push_back({name, std::move(build)});
}

void registerScenes(engine::World& world) {
    for (const Entry& e : setups()) world.registerScene(e.name, e.build);
}

bool registerScene(engine::World& world, std::string_view name) {
    for (const Entry& e : setups())
        if (e.name == name) {
            world.registerScene(e.name, e.build);
            return true;
        }
    return false;
}

}  // namespace app
