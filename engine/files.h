#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Writes a file whole: into a temporary file of its own beside it (made afresh, so another process
// saving the same file at the same time never writes into it), flushed to the disk, then renamed
// over the old one, so that a crash or a second writer at any moment leaves the old file or a new
// one, never half of one. Makes the folder if need be. Returns why it failed (naming the file), or
// "" when the file is written.
std::string writeFileAtomically(const std::filesystem::path& file,
                                std::span<const std::uint8_t> bytes);
// Files written so far: a platform that keeps a copy of the data folder elsewhere (the browser's
// storage) copies it after each.
std::uint64_t filesWritten();

// What reading a file found.
struct FileRead {
    enum class Result { Read, Missing, TooBig, Unreadable };
    Result result = Result::Missing;
    std::vector<std::uint8_t> bytes;
    // Why a file that is there was not read, with the system's reason.
    std::string why;
};
// A file's bytes, unless it is missing, cannot be read or is bigger than maxBytes (it is then not
// read at all).
FileRead readFile(const std::filesystem::path& file, std::uint64_t maxBytes);

}  // namespace engine
