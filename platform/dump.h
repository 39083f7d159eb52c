#pragma once

#include <filesystem>
#include <ostream>

namespace engine {
class World;
}

namespace platform {

// Writes the world's state as JSON: scene tree, settings, sounds played, log.
void writeDump(const engine::World& world, std::ostream& out);
bool writeDumpFile(const engine::World& world, const std::filesystem::path& file);

}  // namespace platform
