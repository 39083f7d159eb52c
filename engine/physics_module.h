#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "engine/rigid_world.h"

namespace engine {

// The physics module's fixed place: the build tree's copy for a program run from its build tree,
// else the installed one.
std::filesystem::path physicsModule();

// What opening the module gave: a simulation, or why there is none.
struct OpenedRigidWorld {
    std::unique_ptr<RigidWorld> world;
    std::string error;
};

// Opens the module at the given path (it then stays open) and makes a simulation from it, when
// first waited for: at the first physics step, which is the first that needs it. Opened on a
// thread of its own beside the scene's build, it held the loader, which is one for the whole
// process, while the build opened its fonts. Where the simulation is compiled in, the path is not
// used.
std::future<OpenedRigidWorld> openRigidWorld(std::filesystem::path module);

}  // namespace engine
