#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace platform {

struct PngHeader {
    std::uint32_t width = 0, height = 0;
    // 8-bit RGB or RGBA, not interlaced, without a palette or a colour key: the kind the asset
    // generators write, which decodeSimplePng reads.
    bool simple = false;
    bool alpha = false;  // RGBA
};

// Checks a PNG file's layout without decoding its pixels: the signature, the header first and
// sane (its size within the picture limits), every chunk inside the file with the right CRC, the
// end chunk last. Returns why the file is refused, or "". Only a file that passes goes to the
// general decoder: a chunk claiming more bytes than the file has can make it loop for ever.
std::string checkPng(std::span<const std::uint8_t> file, PngHeader& header);

// Decodes a simple PNG into an ARGB surface, several times faster than the general decoder. None
// for anything else, damaged files included. Sets opaque when the file has no alpha.
SDL_Surface* decodeSimplePng(std::span<const std::uint8_t> file, bool& opaque);

}  // namespace platform
