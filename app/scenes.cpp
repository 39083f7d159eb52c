/*
 * Keeps the scenes that static SceneSetup objects list before main runs, each with a package
 * worked out from its source file's path, and hands them to a world, all together or one by name.
 */
#include "app/scenes.h"

#include <utility>
#include <vector>

#include "app/registry.h"

namespace app {

namespace {

struct Entry {
    const char* name;
    engine::SceneBuilder build;
    std::string package;
};

std::vector<Entry>& setups() {
    return registry<Entry>();
}

// "cards" for a file in games/cards/, else "app".
std::string packageOf(std::string_view file) {
    constexpr std::string_view kGames = "games/";
    // The last match counts, so a project kept under another games/ folder still works:
    // "games/x/games/cards/a.cpp" gives "cards".
    auto at = file.rfind(kGames);
    if (at == std::string_view::npos) return "app";
    std::string_view rest = file.substr(at + kGames.size());
    return std::string(rest.substr(0, rest.find('/')));
}

}  // namespace

SceneSetup::SceneSetup(const char* name, engine::SceneBuilder build, const char* file) {
    setups().push_back({name, std::move(build), packageOf(file)});
}

void registerScenes(engine::World& world) {
    for (const Entry& e : setups()) world.registerScene(e.name, e.build, e.package);
}

bool registerScene(engine::World& world, std::string_view name) {
    // Of two entries with one name, the first listed is registered.
    for (const Entry& e : setups())
        if (e.name == name) {
            world.registerScene(e.name, e.build, e.package);
            return true;
        }
    return false;
}

}  // namespace app
