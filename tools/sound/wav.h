#pragma once

#include <filesystem>
#include <optional>
#include <vector>

// Mono PCM WAV files: samples are floats in -1..1.
namespace wav {

struct Clip {
    int rate = 44100;
    std::vector<float> samples;
};

// Writes 16-bit mono PCM, creating parent folders; false (with a message) on failure.
bool write(const std::filesystem::path& file, const Clip& clip);

// Reads 16-bit PCM (mono, or the first channel); nothing if the file is not such a WAV.
std::optional<Clip> read(const std::filesystem::path& file);

}  // namespace wav
