#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/pixels.h"

namespace games {

// A colouring page: the lines a fill stops at, and the colours painted under them.
class PagePaint {
  public:
    static constexpr std::uint32_t kBlank = engine::packRgba(255, 255, 255);

    // A blank page without lines yet: until it has them, a fill fills nothing.
    PagePaint(int width, int height);
    // A blank page with the line art's lines.
    explicit PagePaint(const engine::Pixels& lineArt);

    // The walls a fill stops at: the pixels the line art's ink covers at least half of. False
    // (and no change) for a picture of another size.
    bool setLines(const engine::Pixels& lineArt);

    int width() const { return paint_.width; }
    int height() const { return paint_.height; }
    const engine::Pixels& paint() const { return paint_; }
    bool isWall(int x, int y) const { return !walls_.empty() && walls_[index(x, y)] != 0; }

    // Fills the region under (x, y): every pixel of its colour reached from it without crossing
    // a line. A tap on a line fills the region next to it. False when nothing changed.
    bool fill(int x, int y, std::uint32_t colour);
    // A round brush of this radius drawn along a segment, over the lines too (they stay on top).
    bool paintLine(engine::Vec2 from, engine::Vec2 to, float radius, std::uint32_t colour);
    void clear();
    // Takes a whole picture of the page's size; false (and nothing changes) for another size.
    bool restore(engine::Pixels paint);

  private:
    std::size_t index(int x, int y) const { return std::size_t(y) * std::size_t(width()) + x; }
    // The open pixel nearest to (x, y) within a few pixels, or -1.
    long nearestOpen(int x, int y) const;

    std::vector<std::uint8_t> walls_;
    engine::Pixels paint_;
};

}  // namespace games
