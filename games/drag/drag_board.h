#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/math.h"
#include "games/drag/drag_and_return.h"
#include "games/drag/drag_art.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

// Scene building the counting, size and pattern games share.
namespace games::drag_board {

// The board: an element centred on the canvas, laid out in whichever of the game's arrangements
// shows it biggest there, scaled whole to fit (never cropped, never stretched), and laid out again
// whenever the canvas changes shape (a window resized, a device turned). `boards` are the
// arrangements' design sizes; `arrange(n)` puts the game's parts where arrangement n has them,
// and the pieces' homes become where that leaves them (DragAndReturn::rearrange).
engine::Object& add(engine::Object& canvas, DragAndReturn& game, std::vector<engine::Vec2> boards,
                    std::function<void(int)> arrange);

// Where the four stars stand, centred at `at`: in a row, or in a column from the top.
struct StarsAt {
    engine::Vec2 at;
    bool column = false;
};

// The four stars: each shows as a faint place until its animator is enabled, which pops the gold
// star in. placeStars puts them where an arrangement has them.
std::array<engine::Animator*, drag_art::kStars> addStars(engine::Object& board);
void placeStars(const std::array<engine::Animator*, drag_art::kStars>& stars, StarsAt where);

// The board (add, above) for a game's table of arrangements, each with its design size in `board`
// and the place of the game's stars in `stars`, which are put there before `arrange` runs.
template <class Arrangement, std::size_t N>
engine::Object& add(engine::Object& canvas, DragAndReturn& game,
                    const std::array<Arrangement, N>& arrangements,
                    std::function<void(const Arrangement&)> arrange) {
    std::vector<engine::Vec2> boards;
    for (const Arrangement& a : arrangements) boards.push_back(a.board);
    return add(canvas, game, std::move(boards),
               [&game, &arrangements, arrange = std::move(arrange)](int n) {
                   placeStars(game.animatorStars, arrangements[n].stars);
                   arrange(arrangements[n]);
               });
}

// Moves a part of the board; with a size, also resizes it and its collider, if it has one.
void place(engine::Object* part, engine::Vec2 at);
void place(engine::Object* part, engine::Vec2 at, engine::Vec2 size);

// The card a game's targets lie on in one arrangement: where, its size, and its picture, drawn at
// that size.
struct Card {
    engine::Vec2 at;
    engine::Vec2 size;
    const char* picture;
};
void placeCard(engine::Object* card, const Card& where);

// Gives the game the shared star, right, wrong and finished sounds.
void loadSounds(DragAndReturn& game);

}  // namespace games::drag_board
