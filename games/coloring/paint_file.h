#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/pixels.h"

namespace engine {
class FileWriter;
class Log;
}  // namespace engine

namespace games {

// A page file's parts, in bytes.
constexpr std::size_t kPaintHeader = 16;  // magic, width, height, runs
constexpr std::size_t kPaintRun = 8;      // length, colour
constexpr std::size_t kPaintChecksum = 4;

// A page's colouring as bytes: runs of one colour, row after row (a page is a few big flat
// regions), behind a small header and followed by a checksum, so a damaged file is told apart.
std::vector<std::uint8_t> encodePaint(const engine::Pixels& paint);
// None unless the bytes are a whole, undamaged picture of width x height. With every > 1, only
// the middle pixel of each every x every block is kept: a small copy, made without the whole.
std::optional<engine::Pixels> decodePaint(std::span<const std::uint8_t> bytes, int width,
                                          int height, int every = 1);
// The biggest file a page of this size can make: every pixel a run of its own.
std::uint64_t maxPaintBytes(int width, int height);
// Whether a file of `fileBytes` holds exactly its header, `runs` runs and its checksum. Worked out
// by division in the file size's own type, so no product can wrap, whatever its width (a 32-bit
// size_t in the web build).
template <class Size>
constexpr bool holdsRuns(Size fileBytes, std::uint32_t runs) {
    constexpr Size kFrame = kPaintHeader + kPaintChecksum;
    return fileBytes >= kFrame && (fileBytes - kFrame) % kPaintRun == 0 &&
           (fileBytes - kFrame) / kPaintRun == runs;
}

// What a page's file gave.
struct SavedPaint {
    // None for a blank page: no file yet, or a damaged one (with a log line).
    std::optional<engine::Pixels> paint;
    // False when a file is there that could not be read (with the system's reason in the log):
    // saving over it would lose a colouring the child may still have.
    bool mayReplace = true;
};
// The colouring saved in a file, as it is once every save handed to the writer is written.
SavedPaint loadPaint(const engine::FileWriter& files, const std::filesystem::path& file, int width,
                     int height, engine::Log& log, int every = 1);
// Hands the colouring to the writer, which replaces the file whole.
void savePaint(engine::FileWriter& files, const std::filesystem::path& file,
               const engine::Pixels& paint);

}  // namespace games
