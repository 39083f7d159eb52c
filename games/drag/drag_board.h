#pragma once

#include <array>

#include "engine/math.h"
#include "games/drag/drag_art.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace games {
class DragAndReturn;
}

// Scene building the counting, size and pattern games share.
namespace games::drag_board {

// Whether the tall board shows bigger than the wide one on a canvas of this size.
bool tall(engine::Vec2 canvas);
// The board's design size for its shape.
engine::Vec2 size(bool tall);

// The board: an element of that shape centred on the canvas, scaled whole to fit it as the
// window changes (never cropped, never stretched).
engine::Object& add(engine::Object& canvas, bool tall);

// The four stars in a row centred at `at`: each shows as a faint place until its animator is
// enabled, which pops the gold star in.
std::array<engine::Animator*, drag_art::kStars> addStars(engine::Object& board, engine::Vec2 at);

// Gives the game the shared star, right, wrong and finished sounds.
void loadSounds(DragAndReturn& game);

}  // namespace games::drag_board
