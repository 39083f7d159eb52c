#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

// Decodes the PNG files the asset generators write (8-bit RGB or RGBA, not interlaced) into an
// ARGB surface, several times faster than the general decoder. None for anything else, damaged
// files included: the caller falls back to SDL_image. Sets opaque when the file has no alpha.
SDL_Surface* decodeSimplePng(std::span<const std::uint8_t> file, bool& opaque);

}  // namespace platform
