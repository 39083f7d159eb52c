#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The same PNG picture, pixel for pixel, with its rows' filters chosen again, no alpha channel if
// every pixel is opaque, and the pixel data deflated at libdeflate's highest level. The other
// chunks are kept as they are. Nothing for a file this does not read (interlaced, damaged, under
// 8 bits a channel).
std::optional<std::vector<std::uint8_t>> repackPng(std::span<const std::uint8_t> png);
