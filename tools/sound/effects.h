#pragma once

#include <filesystem>
#include <span>
#include <vector>

namespace sound {

// A synthesised sound effect, written as path + ".wav" under the assets folder.
struct Effect {
    const char* path;
    std::vector<float> (*make)();
};

// Writes every effect; false (with a message) if any could not be written.
bool write_effects(const std::filesystem::path& assets, std::span<const Effect> effects);

}  // namespace sound
