#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// Pictures past these are refused: no screen here needs more, and a damaged header must not make
// the app set aside gigabytes.
constexpr std::uintmax_t kLargestPictureFile = std::uintmax_t(64) << 20;
constexpr std::uint32_t kLargestPictureSide = 8192;
constexpr std::uint64_t kMostPicturePixels = std::uint64_t(4096) * 4096;

// Why a picture of width x height pixels is refused, or "".
std::string checkPictureSize(std::uint64_t width, std::uint64_t height);

bool looksLikePng(std::span<const std::uint8_t> file);
bool looksLikeJpeg(std::span<const std::uint8_t> file);

// Reads a JPEG's size from its start-of-frame segment without decoding it. Returns why the file
// is refused (no such segment, a segment past the end of the file, a size past the limits), or "".
std::string checkJpeg(std::span<const std::uint8_t> file, std::uint32_t& width,
                      std::uint32_t& height);

}  // namespace platform
