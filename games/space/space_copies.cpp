/*
 * Finds the shared root of flying things by name, passing over a destroyed one, or makes it anew.
 */
#include "games/space/space_copies.h"

#include "games/space/space_art.h"

namespace games {

engine::Object& spaceRoot(engine::World& world) {
    for (const auto& root : world.roots())
        if (root->name == space_art::kSpaceRoot && !root->destroyed()) return *root;
    return world.createRoot(space_art::kSpaceRoot);
}

}  // namespace games
