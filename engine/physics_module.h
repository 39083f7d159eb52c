#pragma once

#include <filesystem>
#include <memory>

#include "engine/log.h"
#include "engine/rigid_world.h"

namespace engine {

// The physics module's fixed place: the build tree's copy if there is one, else the installed
// one.
std::filesystem::path physicsModule();

// A new simulation from the module at the given path, opened once and kept open; null, with a
// line in the log, if it cannot be opened or is of another version. Where the simulation is
// compiled in, the path is not used.
std::unique_ptr<RigidWorld> openRigidWorld(const std::filesystem::path& module, Log& log);

}  // namespace engine
