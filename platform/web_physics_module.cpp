#include "platform/physics_module.h"

namespace platform {

// The page links the simulation in: there is no module to open.

std::filesystem::path physicsModule() {
    return {};
}

std::future<engine::OpenedRigidWorld> openRigidWorld(std::filesystem::path) {
    std::promise<engine::OpenedRigidWorld> made;
    made.set_value(
        {std::unique_ptr<engine::RigidWorld>(tumbleroo_rigid_world(engine::kRigidWorldVersion)),
         {}});
    return made.get_future();
}

}  // namespace platform
