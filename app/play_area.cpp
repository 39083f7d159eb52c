#include "app/play_area.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <set>

#include "app/exit.h"

namespace app {

using engine::Vec2;

namespace {

constexpr float kEdge = 24;  // free border along the screen edges
// The exit button's reach from the top left corner, and a gap.
constexpr float kCorner = kExitButtonInset.x + kExitButtonSize.x / 2 + 12;
static_assert(-kExitButtonInset.y == kExitButtonInset.x, "the corner is square");

constexpr float kGap = 16;  // between the content and what goes beside it

// The screen clear of its edges, to the right of the exit button and below it.
std::array<Box, 2> besideExitButton(Vec2 canvas) {
    const Vec2 half = canvas * 0.5f;
    return {Box{{-half.x + kCorner, -half.y + kEdge}, half - Vec2{kEdge, kEdge}},
            Box{{-half.x + kEdge, -half.y + kEdge}, half - Vec2{kEdge, kCorner}}};
}

bool overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

using Corners = std::array<float, 4>;

// The parts of `room` that no box (with its gap) reaches, each as big as it can be where one cut
// along a box's side makes it; those too small for `smallest` are left out. A room reached again
// by cuts in another order is looked at once.
void freeRooms(const Box& room, const std::vector<Box>& boxes, Vec2 smallest,
               std::set<Corners>& seen, std::vector<Box>& out) {
    const Vec2 space = room.size();
    if (space.x < smallest.x || space.y < smallest.y) return;
    if (!seen.insert({room.min.x, room.min.y, room.max.x, room.max.y}).second) return;
    for (const Box& b : boxes) {
        const Box reach{b.min - Vec2{kGap, kGap}, b.max + Vec2{kGap, kGap}};
        if (!overlap(room, reach)) continue;
        // Above, below, left and right of the box.
        freeRooms({{room.min.x, reach.max.y}, room.max}, boxes, smallest, seen, out);
        freeRooms({room.min, {room.max.x, reach.min.y}}, boxes, smallest, seen, out);
        freeRooms({room.min, {reach.min.x, room.max.y}}, boxes, smallest, seen, out);
        freeRooms({{reach.max.x, room.min.y}, room.max}, boxes, smallest, seen, out);
        return;
    }
    out.push_back(room);
}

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
    for (const Box& room : besideExitButton(canvas)) rooms.push_back(room);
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

std::optional<Box> besideContent(Vec2 canvas, const std::vector<Box>& content, Vec2 size,
                                 float least) {
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    std::vector<Box> free;
    std::set<Corners> seen;
    for (const Box& room : besideExitButton(canvas))
        freeRooms(room, content, size * least, seen, free);
    std::optional<Box> best;
    float bestScale = 0;
    // Of rooms that show it as big, the one nearest the middle.
    auto offCentre = [](Vec2 c) { return c.x * c.x + c.y * c.y; };
    for (const Box& room : free) {
        const Vec2 space = room.size();
        const float s = std::min({1.f, space.x / size.x, space.y / size.y});
        const Vec2 c = room.centre();
        if (s < bestScale || (best && s == bestScale && offCentre(c) >= offCentre(best->centre())))
            continue;
        const Vec2 reach = size * (s / 2);
        best = Box{c - reach, c + reach};
        bestScale = s;
    }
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
