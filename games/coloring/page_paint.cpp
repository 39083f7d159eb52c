/*
 * Holds a page's paint and its walls, and changes the paint by flood fill, brush line, clearing or
 * restoring. setLines() turns line art into a wall mask; fill() needs that mask and finds its
 * start through nearestOpen(), while paintLine() ignores it and paints over walls too. Paint and
 * mask share one index, so they must stay equal in size, which setLines() and restore() check.
 */
#include "games/coloring/page_paint.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace games {

namespace {

// How far from a line a tap on it still finds the region beside it, in page pixels.
constexpr int kTapReach = 12;

}  // namespace

PagePaint::PagePaint(int width, int height) : paint_(width, height, kBlank) {}

PagePaint::PagePaint(const engine::Pixels& lineArt) : PagePaint(lineArt.width, lineArt.height) {
    setLines(lineArt);
}

bool PagePaint::setLines(const engine::Pixels& lineArt) {
    if (lineArt.width != width() || lineArt.height != height()) return false;
    walls_.resize(lineArt.data.size());
    for (std::size_t i = 0; i < walls_.size(); ++i)
        walls_[i] = engine::alphaOf(lineArt.data[i]) >= 128;
    return true;
}

// Searches a square but keeps to a disc: the starting bound of 145 admits 12 pixels straight
// across (144) and refuses 9 by 8 (145). An open pixel under the tap wins at distance 0. The
// bounds are tested before walls_ is read.
long PagePaint::nearestOpen(int x, int y) const {
    long best = -1;
    int bestDistance = kTapReach * kTapReach + 1;
    for (int dy = -kTapReach; dy <= kTapReach; ++dy)
        for (int dx = -kTapReach; dx <= kTapReach; ++dx) {
            int d = dx * dx + dy * dy;
            if (d >= bestDistance || !paint_.contains(x + dx, y + dy) ||
                walls_[index(x + dx, y + dy)])
                continue;
            bestDistance = d;
            best = long(index(x + dx, y + dy));
        }
    return best;
}

bool PagePaint::fill(int x, int y, std::uint32_t colour) {
    if (walls_.empty()) return false;
    const long seed = nearestOpen(x, y);
    if (seed < 0) return false;
    std::uint32_t* px = paint_.data.data();
    const std::uint8_t* wall = walls_.data();
    const std::uint32_t target = px[seed];
    // Without this the loop would not end: filled pixels would still match target and be queued
    // again.
    if (target == colour) return false;
    const int w = width(), h = height();
    auto open = [&](std::size_t i) { return !wall[i] && px[i] == target; };

    // Scanlines: fill a whole run of the row, then queue one pixel of each run above and below.
    std::vector<std::pair<int, int>> stack{{int(seed % w), int(seed / w)}};
    while (!stack.empty()) {
        auto [sx, sy] = stack.back();
        stack.pop_back();
        const std::size_t row = std::size_t(sy) * std::size_t(w);
        // Another run may have filled this pixel since it was queued.
        if (!open(row + sx)) continue;
        int left = sx, right = sx;
        while (left > 0 && open(row + left - 1)) --left;
        while (right + 1 < w && open(row + right + 1)) ++right;
        std::fill(px + row + left, px + row + right + 1, colour);
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) continue;
            const std::size_t next = std::size_t(ny) * std::size_t(w);
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                // Queues the first pixel of each open stretch: with 2 to 5 and 8 to 9 open, just 2
                // and 8. A stretch that goes on past left or right is widened when it is popped.
                bool o = open(next + i);
                if (o && !inRun) stack.emplace_back(i, ny);
                inRun = o;
            }
        }
    }
    return true;
}

bool PagePaint::paintLine(engine::Vec2 from, engine::Vec2 to, float radius, std::uint32_t colour) {
    const int x0 = std::max(0, int(std::floor(std::min(from.x, to.x) - radius)));
    const int x1 = std::min(width() - 1, int(std::ceil(std::max(from.x, to.x) + radius)));
    const int y0 = std::max(0, int(std::floor(std::min(from.y, to.y) - radius)));
    const int y1 = std::min(height() - 1, int(std::ceil(std::max(from.y, to.y) + radius)));
    const engine::Vec2 d = to - from;
    const float length2 = d.x * d.x + d.y * d.y;
    bool changed = false;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Distance from the pixel's centre to the segment.
            engine::Vec2 p{x + 0.5f - from.x, y + 0.5f - from.y};
            // Clamping rounds the ends, and a segment of no length gives a dot. From (10, 10) to
            // (20, 10) with radius 3, the centre of pixel (22, 11) is 2.5 and 1.5 from the end;
            // 8.5 is within 9, so it is painted.
            float t = length2 > 0 ? std::clamp((p.x * d.x + p.y * d.y) / length2, 0.f, 1.f) : 0;
            float ex = p.x - d.x * t, ey = p.y - d.y * t;
            if (ex * ex + ey * ey > radius * radius) continue;
            std::uint32_t& pixel = paint_.at(x, y);
            // Has to compare before the write below; repainting in the same colour does not count
            // as a change.
            changed |= pixel != colour;
            pixel = colour;
        }
    return changed;
}

void PagePaint::clear() {
    std::fill(paint_.data.begin(), paint_.data.end(), kBlank);
}

bool PagePaint::restore(engine::Pixels paint) {
    if (paint.width != width() || paint.height != height()) return false;
    paint_ = std::move(paint);
    return true;
}

}  // namespace games
