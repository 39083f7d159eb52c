#include "engine/physics_module.h"

#include <string>
#include <system_error>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

std::filesystem::path physicsModule() {
    return {};
}

std::unique_ptr<RigidWorld> openRigidWorld(const std::filesystem::path&, Log&) {
    return std::unique_ptr<RigidWorld>(tumbleroo_rigid_world(kRigidWorldVersion));
}

#else

std::filesystem::path physicsModule() {
    std::error_code ec;
    if (std::filesystem::is_regular_file(TUMBLEROO_BUILD_PHYSICS, ec))
        return TUMBLEROO_BUILD_PHYSICS;
    return TUMBLEROO_INSTALLED_PHYSICS;
}

std::unique_ptr<RigidWorld> openRigidWorld(const std::filesystem::path& module, Log& log) {
    // Local, so that the module's libraries do not widen what every later lookup searches.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        log.error("physics off: cannot open " + module.string() + ": " + (why ? why : "?"));
        return nullptr;
    }
    auto make =
        reinterpret_cast<decltype(&tumbleroo_rigid_world)>(dlsym(handle, "tumbleroo_rigid_world"));
    RigidWorld* world = make ? make(kRigidWorldVersion) : nullptr;
    if (!world) log.error("physics off: " + module.string() + " is not this version's module");
    return std::unique_ptr<RigidWorld>(world);
}

#endif

}  // namespace engine
