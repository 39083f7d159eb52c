#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One pixel packed as 0xAABBGGRR, the same in memory on every machine that reads it as a word.
constexpr std::uint32_t packRgba(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                 std::uint8_t a = 255) {
    return std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16 |
           std::uint32_t(a) << 24;
}
constexpr std::uint8_t alphaOf(std::uint32_t pixel) {
    return std::uint8_t(pixel >> 24);
}

// A picture's pixels, row by row from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> data;

    Pixels() = default;
    Pixels(int w, int h, std::uint32_t fill = 0)
        : width(w), height(h), data(std::size_t(w) * std::size_t(h), fill) {}
    std::uint32_t& at(int x, int y) { return data[std::size_t(y) * std::size_t(width) + x]; }
    std::uint32_t at(int x, int y) const { return data[std::size_t(y) * std::size_t(width) + x]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

}  // namespace engine
