#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace platform {

// Why a file is not one to read whole ("" when it is): it has to be a regular file of at most
// limit bytes. Nothing is read.
std::string checkSmallFile(const std::filesystem::path& file, std::uintmax_t limit);

struct FileBytes {
    std::vector<std::uint8_t> bytes;
    std::uintmax_t size = 0;  // of the whole file
    std::string error;        // why the file was refused or not read; "" when it was
};

// Reads a regular file of at most limit bytes, whole or its first `start` bytes. Never throws for
// what the file is: a device, a folder, a file too big or a read error (EIO) each give an error.
FileBytes readSmallFile(const std::filesystem::path& file, std::uintmax_t limit,
                        std::size_t start = std::numeric_limits<std::size_t>::max());

// "64 MiB" and the like, for messages.
std::string sizeText(std::uintmax_t bytes);

}  // namespace platform
