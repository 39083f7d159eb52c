#pragma once

#include <filesystem>
#include <istream>
#include <string>

#include "platform/driver.h"

namespace engine {
class World;
}

namespace platform {

struct ScriptResult {
    bool ok = true;
    int line = 0;
    std::string error;
};

// Runs a plain-text script line by line against the world (see the README for the format).
ScriptResult runScript(engine::World& world, Driver& driver, std::istream& script);
ScriptResult runScriptFile(engine::World& world, Driver& driver, const std::filesystem::path& file);

}  // namespace platform
