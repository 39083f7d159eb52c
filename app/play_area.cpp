#include "app/play_area.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/exit.h"

namespace app {

using engine::Vec2;

namespace {

constexpr float kEdge = 24;  // free border along the screen edges
// The exit button's reach from the top left corner, and a gap.
constexpr float kCorner = kExitButtonInset.x + kExitButtonSize.x / 2 + 12;
static_assert(-kExitButtonInset.y == kExitButtonInset.x, "the corner is square");

}  // namespace

Box playArea(Vec2 canvas) {
    const Vec2 half = canvas * 0.5f;
    if (canvas.x >= canvas.y)
        return {{-half.x + kCorner, -half.y + kEdge}, half - Vec2{kCorner, kEdge}};
    return {{-half.x + kEdge, -half.y + kEdge}, half - Vec2{kEdge, kCorner}};
}

std::vector<Box> playRooms(Vec2 canvas) {
    std::vector<Box> rooms{playArea(canvas)};
    if (canvas.x * 9 >= canvas.y * 16) return rooms;
    const Vec2 half = canvas * 0.5f;
    rooms.push_back({{-half.x + kCorner, -half.y + kEdge}, half - Vec2{kEdge, kEdge}});
    rooms.push_back({{-half.x + kEdge, -half.y + kEdge}, half - Vec2{kEdge, kCorner}});
    return rooms;
}

Box roomFor(Vec2 canvas, Vec2 content) {
    auto scale = [&](const Box& b) {
        return std::min(b.size().x / content.x, b.size().y / content.y);
    };
    const std::vector<Box> rooms = playRooms(canvas);
    Box best = rooms.front();
    for (const Box& b : rooms)
        if (content.x > 0 && content.y > 0 && scale(b) > scale(best)) best = b;
    return best;
}

Vec2 moveOff(const engine::Bounds& box, const engine::Bounds& keepOut, Vec2 screen) {
    const bool overlap = box.min.x < keepOut.max.x && keepOut.min.x < box.max.x &&
                         box.min.y < keepOut.max.y && keepOut.min.y < box.max.y;
    if (!overlap) return {};
    const Vec2 ways[] = {{keepOut.max.x - box.min.x, 0},
                         {keepOut.min.x - box.max.x, 0},
                         {0, keepOut.max.y - box.min.y},
                         {0, keepOut.min.y - box.max.y}};
    // The shortest way that leaves the whole box on the screen, else the shortest of all.
    auto onScreen = [&](Vec2 way) {
        return box.min.x + way.x >= 0 && box.max.x + way.x <= screen.x && box.min.y + way.y >= 0 &&
               box.max.y + way.y <= screen.y;
    };
    auto shorter = [&](Vec2 a, Vec2 b) {
        if (onScreen(a) != onScreen(b)) return onScreen(a);
        return std::abs(a.x) + std::abs(a.y) < std::abs(b.x) + std::abs(b.y);
    };
    return *std::min_element(std::begin(ways), std::end(ways), shorter);
}

}  // namespace app
