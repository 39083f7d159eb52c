#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Writes a file whole: into a temporary file beside it, flushed to the disk, then renamed over the
// old one, so that a crash at any moment leaves the old file or the new one, never half of one.
// Makes the folder if need be. Returns why it failed, or "" when the file is written.
std::string writeFileAtomically(const std::filesystem::path& file,
                                std::span<const std::uint8_t> bytes);
// Files written so far: a platform that keeps a copy of the data folder elsewhere (the browser's
// storage) copies it after each.
std::uint64_t filesWritten();

// A file's bytes. None when it is missing; none with the reason in why when it cannot be read or
// is bigger than maxBytes (it is then not read at all).
std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& file,
                                                  std::size_t maxBytes, std::string& why);

}  // namespace engine
