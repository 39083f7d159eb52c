#pragma once

#include <cairo.h>

#include <array>
#include <optional>
#include <string>

#include "games/drag/puzzle_art.h"

// How each jigsaw picture is cut. The game anchors piece k at slot k-1 of its pattern and
// shows a texture at kUnitsPerPixel board units per pixel, so the cut must follow the slot
// centres exactly; everything here is derived from that shared table.
namespace puzzle {

namespace board = games::puzzle_art;

inline constexpr double kUnitsPerPixel = board::kSlotScale;
inline constexpr int kBoardPx = board::kPicturePixels;
inline constexpr int kCellPx = kBoardPx / 3;
inline constexpr int kTabPx = 110;  // room a piece image keeps for one tab
inline constexpr int kPatterns = board::kPatterns;
inline constexpr int kPieces = board::kPieces;
static_assert(kCellPx * 3 == kBoardPx, "the board is three whole cells wide");

struct Point {
    double x, y;
};

// Slot centre in board units (origin at the board centre, y up); pattern is 0 or 1.
constexpr Point slot_centre(int pattern, int slot) {
    return {board::kSlotCentres[pattern][0][slot], board::kSlotCentres[pattern][1][slot]};
}

// One piece in picture pixels (x right, y down, 0..kBoardPx).
struct Piece {
    int row, col;  // its cell; row 0 is the top of the picture
    bool tabLeft, tabRight, tabTop, tabBottom;
    int width, height;                // image size
    double originX, originY;          // picture point under the image's top-left corner
    double left, right, top, bottom;  // its cut lines
};

using Cut = std::array<Piece, kPieces>;

// Works out the tabs and cut lines of a pattern (0 or 1) from its slot centres, or says why
// the centres do not describe a 3x3 cut with one tab per inner edge.
std::optional<Cut> make_cut(int pattern, std::string& why);

// Adds the outline of `cut[slot]` to the current path, in picture pixels.
void piece_path(cairo_t* cr, const Cut& cut, int slot);

}  // namespace puzzle
