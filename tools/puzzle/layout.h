#pragma once

#include <cairo.h>

#include <array>
#include <optional>
#include <string>

// How each jigsaw picture is cut. The game anchors piece k at slot k-1 of its pattern and
// shows a texture at kUnitsPerPixel board units per pixel, so the cut must follow the slot
// centres exactly; everything here is derived from that table.
namespace puzzle {

inline constexpr double kUnitsPerPixel = 0.537109375;
inline constexpr int kCellPx = 235;
inline constexpr int kTabPx = 110;  // room a piece image keeps for one tab
inline constexpr int kBoardPx = 3 * kCellPx;
inline constexpr int kPatterns = 2;
inline constexpr int kPieces = 9;

struct Point {
    double x, y;
};

// Slot centres in board units (origin at the board centre, y up); odd pictures use pattern 1.
inline constexpr std::array<std::array<Point, kPieces>, kPatterns> kSlotCentres = {{
    {{{96.7, -126.49},
      {0, -96.95},
      {-96.37, -126.49},
      {126.22, 0},
      {0, 0},
      {-125.91, 0},
      {96.68, 125.91},
      {0, 96.37},
      {-96.37, 125.91}}},
    {{{126.22, -96.95},
      {0, -126.49},
      {-125.15, -97.22},
      {96.95, 0},
      {0, 0},
      {-95.6, 0},
      {126.22, 95.87},
      {0, 125.15},
      {-125.15, 95.87}}},
}};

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
