/*
 * Supplies the simulation that the physics steps, in one of two ways. Under Emscripten the factory
 * is linked in and called at once; elsewhere it is looked up in a shared library when the future
 * is first waited for. There, a failure to load comes back as a null world with the reason as
 * text.
 */
#include "engine/physics_module.h"

#include <utility>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include "engine/build_tree.h"

namespace engine {

#ifdef __EMSCRIPTEN__

std::filesystem::path physicsModule() {
    return {};
}

std::future<OpenedRigidWorld> openRigidWorld(std::filesystem::path) {
    std::promise<OpenedRigidWorld> made;
    made.set_value({std::unique_ptr<RigidWorld>(tumbleroo_rigid_world(kRigidWorldVersion)), {}});
    return made.get_future();
}

#else

std::filesystem::path physicsModule() {
    return runFromBuildTree() ? TUMBLEROO_BUILD_PHYSICS : TUMBLEROO_INSTALLED_PHYSICS;
}

namespace {

OpenedRigidWorld open(const std::filesystem::path& module) {
    // Local, so that the module's libraries do not widen what every later lookup searches.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // Kept in a variable because dlerror clears its message once read.
        const char* why = dlerror();
        return {nullptr, "physics off: cannot open " + module.string() + ": " + (why ? why : "?")};
    }
    // A missing symbol and a factory that returns null end in the same error below.
    auto make =
        reinterpret_cast<decltype(&tumbleroo_rigid_world)>(dlsym(handle, "tumbleroo_rigid_world"));
    std::unique_ptr<RigidWorld> world(make ? make(kRigidWorldVersion) : nullptr);
    if (!world)
        return {nullptr, "physics off: " + module.string() + " is not this version's module"};
    return {std::move(world), {}};
}

}  // namespace

std::future<OpenedRigidWorld> openRigidWorld(std::filesystem::path module) {
    // Deferred starts no thread: open runs on whichever thread first waits, so the lambda owns its
    // path.
    return std::async(std::launch::deferred, [module = std::move(module)] { return open(module); });
}

#endif

}  // namespace engine
