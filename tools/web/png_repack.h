#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The same PNG picture, pixel for pixel, with its rows' filters chosen again and the pixel data
// deflated at libdeflate's highest level. Every chunk but the pixel data is kept as it is.
// Nothing for a file this does not read (interlaced, damaged, under 8 bits a channel).
std::optional<std::vector<std::uint8_t>> repackPng(std::span<const std::uint8_t> png);
