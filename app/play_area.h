#pragma once

#include <optional>
#include <vector>

#include "engine/math.h"

namespace app {

// A rectangle in a canvas's units, measured from the canvas's centre.
struct Box {
    engine::Vec2 min, max;
    engine::Vec2 size() const { return max - min; }
    engine::Vec2 centre() const { return (min + max) * 0.5f; }
};

// The part of a canvas that play can use: a border along the edges, and clear of the exit
// button. A wide canvas (at least as wide as high) keeps equal margins at both sides, so the play
// stays centred; a tall one gives up a band along the top.
Box playArea(engine::Vec2 canvasSize);

// The rooms play content may take, clear of the edges and of the exit button: the play area; on a
// screen narrower than 16:9 (4:3, upright) also all that is right of the exit button, and all
// that is below it.
std::vector<Box> playRooms(engine::Vec2 canvas);
// Of those, the room where content of this size (canvas units) shows biggest; the play area
// where they tie.
Box roomFor(engine::Vec2 canvas, engine::Vec2 content);

// Where a thing of this size (canvas units) shows biggest off the content's boxes: in a room
// between them and the screen's edges, clear of those edges and of the exit button, centred there
// and scaled down (never up) to fit. None when nowhere gives it at least `least` of its size.
std::optional<Box> besideContent(engine::Vec2 canvas, const std::vector<Box>& content,
                                 engine::Vec2 size, float least);

// The shortest straight move (world units) that takes `box` off `keepOut` and leaves it whole on a
// screen of this size (if any move can); zero when they do not overlap.
engine::Vec2 moveOff(const engine::Bounds& box, const engine::Bounds& keepOut, engine::Vec2 screen);

}  // namespace app
