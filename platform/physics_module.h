#pragma once

#include <filesystem>

#include "engine/physics_world.h"

namespace platform {

// The physics module's fixed place: the build tree's copy when run from there, else the
// installed one.
std::filesystem::path physicsModule();

// Opens the module at the given path (it then stays open) and makes a simulation from it, when
// first waited for: at the first physics step, which is the first that needs it. Opened on a
// thread of its own beside the scene's build, it held the loader, which is one for the whole
// process, while the build opened its fonts. Where the simulation is compiled in (the web
// build), the path is not used.
std::future<engine::OpenedRigidWorld> openRigidWorld(std::filesystem::path module);

// The world's physics opens the simulation from its fixed place.
inline engine::RigidWorldOpener physicsOpener() {
    return [] { return openRigidWorld(physicsModule()); };
}

}  // namespace platform
