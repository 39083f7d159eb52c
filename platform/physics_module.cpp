/*
 * Loads the physics simulation from a shared library at run time; a failed load or lookup comes
 * back as a null world with the reason as text.
 */
#include "platform/physics_module.h"

#include <dlfcn.h>

#include <utility>

#include "engine/build_tree.h"

namespace platform {

std::filesystem::path physicsModule() {
    return engine::runFromBuildTree() ? TUMBLEROO_BUILD_PHYSICS : TUMBLEROO_INSTALLED_PHYSICS;
}

namespace {

engine::OpenedRigidWorld open(const std::filesystem::path& module) {
    // Local, so that the module's libraries do not widen what every later lookup searches.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // Read once and kept, as dlerror clears its message when called.
        const char* why = dlerror();
        return {nullptr, "physics off: cannot open " + module.string() + ": " + (why ? why : "?")};
    }
    auto make =
        reinterpret_cast<decltype(&tumbleroo_rigid_world)>(dlsym(handle, "tumbleroo_rigid_world"));
    // A missing symbol leaves the world null too, so one check covers both.
    std::unique_ptr<engine::RigidWorld> world(make ? make(engine::kRigidWorldVersion) : nullptr);
    if (!world)
        return {nullptr, "physics off: " + module.string() + " is not this version's module"};
    return {std::move(world), {}};
}

}  // namespace

std::future<engine::OpenedRigidWorld> openRigidWorld(std::filesystem::path module) {
    // Runs on the thread that waits, or not at all if none does; the lambda owns the path until
    // then.
    return std::async(std::launch::deferred, [module = std::move(module)] { return open(module); });
}

}  // namespace platform
