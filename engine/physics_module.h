#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "engine/rigid_world.h"

namespace engine {

// The physics module's fixed place: the build tree's copy if there is one, else the installed
// one.
std::filesystem::path physicsModule();

// What opening the module gave: a simulation, or why there is none.
struct OpenedRigidWorld {
    std::unique_ptr<RigidWorld> world;
    std::string error;
};

// Opens the module at the given path (it then stays open) and makes a simulation from it, on a
// thread of its own where there are threads: that takes milliseconds, and nothing needs the
// simulation before the first physics step. Where the simulation is compiled in, the path is not
// used.
std::future<OpenedRigidWorld> openRigidWorld(std::filesystem::path module);

}  // namespace engine
