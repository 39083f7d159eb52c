#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/pixels.h"

namespace engine {
class Log;
}

namespace games {

// A page's colouring as bytes: runs of one colour, row after row (a page is a few big flat
// regions), behind a small header and followed by a checksum, so a damaged file is told apart.
std::vector<std::uint8_t> encodePaint(const engine::Pixels& paint);
// None unless the bytes are a whole, undamaged picture of width x height. With every > 1, only
// the middle pixel of each every x every block is kept: a small copy, made without the whole.
std::optional<engine::Pixels> decodePaint(std::span<const std::uint8_t> bytes, int width,
                                          int height, int every = 1);
// The biggest file a page of this size can make: every pixel a run of its own.
std::size_t maxPaintBytes(int width, int height);

// The colouring saved in a file; none when there is none yet, and none with a log line when the
// file is damaged (the page then starts blank).
std::optional<engine::Pixels> loadPaint(const std::filesystem::path& file, int width, int height,
                                        engine::Log& log, int every = 1);
// Replaces the saved colouring whole (see engine::writeFileAtomically); false with a log line.
bool savePaint(const std::filesystem::path& file, const engine::Pixels& paint, engine::Log& log);

}  // namespace games
