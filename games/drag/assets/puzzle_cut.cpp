#include "games/drag/assets/puzzle_cut.h"

#include <algorithm>
#include <cmath>

#include "art/jigsaw_knob.h"

namespace puzzle {

namespace {

constexpr double kHalfTabUnits = kTabPx / 2.0 * kUnitsPerPixel;
constexpr double kCellUnits = kCellPx * kUnitsPerPixel;
constexpr double kCentre = kBoardPx / 2.0;

// Slot 0 is the bottom-right cell, slot 8 the top-left.
int row_of(int slot) {
    return 2 - slot / 3;
}
int col_of(int slot) {
    return 2 - slot % 3;
}
int slot_at(int row, int col) {
    return (2 - row) * 3 + (2 - col);
}

// A line of three cells along one axis. `shift[i]` is how far the centre sits from its cell
// centre, in half tabs towards the far side: (far tab) - (near tab). Outer sides are straight
// and every inner edge has exactly one tab, which fixes the line.
bool solve_line(const std::array<int, 3>& shift, std::array<bool, 3>& nearTab,
                std::array<bool, 3>& farTab) {
    if (shift[0] < 0 || shift[0] > 1 || shift[2] < -1 || shift[2] > 0) return false;
    nearTab[0] = false;
    farTab[0] = shift[0] == 1;
    farTab[2] = false;
    nearTab[2] = shift[2] == -1;
    nearTab[1] = !farTab[0];
    farTab[1] = !nearTab[2];
    return int(farTab[1]) - int(nearTab[1]) == shift[1];
}

double knob_mid(int cell) {
    return cell * kCellPx + kCellPx / 2.0;
}

// Where to cut between two neighbours: as near the grid line as both images allow, so
// neither image clips its part of the shared edge.
std::optional<double> cut_between(double ideal, double nearEnd, bool nearTab, double farStart,
                                  bool farTab) {
    const double hi = nearEnd - (nearTab ? art::kKnobReach : 0);
    const double lo = farStart + (farTab ? art::kKnobReach : 0);
    if (lo > hi) return std::nullopt;
    return std::clamp(ideal, lo, hi);
}

}  // namespace

std::optional<Cut> make_cut(int pattern, std::string& why) {
    Cut cut{};
    std::array<std::array<int, 3>, 3> shiftX{}, shiftY{};  // [row][col]
    for (int slot = 0; slot < kPieces; ++slot) {
        const Point p = slot_centre(pattern, slot);
        const int row = row_of(slot), col = col_of(slot);
        const double sx = (p.x - (col - 1) * kCellUnits) / kHalfTabUnits;
        const double sy = -(p.y - (1 - row) * kCellUnits) / kHalfTabUnits;  // y down
        if (std::abs(sx - std::round(sx)) > 0.1 || std::abs(sy - std::round(sy)) > 0.1) {
            why =
                "slot " + std::to_string(slot) + " is not a whole number of half tabs off its cell";
            return std::nullopt;
        }
        shiftX[row][col] = int(std::round(sx));
        shiftY[row][col] = int(std::round(sy));
        cut[slot].row = row;
        cut[slot].col = col;
    }
    for (int i = 0; i < 3; ++i) {
        std::array<bool, 3> nearTab, farTab;
        if (!solve_line(shiftX[i], nearTab, farTab)) {
            why = "row " + std::to_string(i) + " has no consistent left/right tabs";
            return std::nullopt;
        }
        for (int col = 0; col < 3; ++col) {
            cut[slot_at(i, col)].tabLeft = nearTab[col];
            cut[slot_at(i, col)].tabRight = farTab[col];
        }
        std::array<int, 3> column = {shiftY[0][i], shiftY[1][i], shiftY[2][i]};
        if (!solve_line(column, nearTab, farTab)) {
            why = "column " + std::to_string(i) + " has no consistent top/bottom tabs";
            return std::nullopt;
        }
        for (int row = 0; row < 3; ++row) {
            cut[slot_at(row, i)].tabTop = nearTab[row];
            cut[slot_at(row, i)].tabBottom = farTab[row];
        }
    }
    for (int slot = 0; slot < kPieces; ++slot) {
        Piece& p = cut[slot];
        const Point c = slot_centre(pattern, slot);
        p.width = kCellPx + kTabPx * (int(p.tabLeft) + int(p.tabRight));
        p.height = kCellPx + kTabPx * (int(p.tabTop) + int(p.tabBottom));
        p.originX = kCentre + c.x / kUnitsPerPixel - p.width / 2.0;
        p.originY = kCentre - c.y / kUnitsPerPixel - p.height / 2.0;
        // Outer edges: the picture's border, unless the image stops short of it.
        p.left = std::max(0.0, p.originX);
        p.right = std::min(double(kBoardPx), p.originX + p.width);
        p.top = std::max(0.0, p.originY);
        p.bottom = std::min(double(kBoardPx), p.originY + p.height);
    }
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col) {
            Piece& a = cut[slot_at(row, col)];
            Piece& b = cut[slot_at(row, col + 1)];
            auto x = cut_between((col + 1) * kCellPx, a.originX + a.width, a.tabRight, b.originX,
                                 b.tabLeft);
            if (!x) {
                why = "pieces " + std::to_string(slot_at(row, col)) + " and " +
                      std::to_string(slot_at(row, col + 1)) + " cannot share an edge";
                return std::nullopt;
            }
            a.right = b.left = *x;
        }
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 2; ++row) {
            Piece& a = cut[slot_at(row, col)];
            Piece& b = cut[slot_at(row + 1, col)];
            auto y = cut_between((row + 1) * kCellPx, a.originY + a.height, a.tabBottom, b.originY,
                                 b.tabTop);
            if (!y) {
                why = "pieces " + std::to_string(slot_at(row, col)) + " and " +
                      std::to_string(slot_at(row + 1, col)) + " cannot share an edge";
                return std::nullopt;
            }
            a.bottom = b.top = *y;
        }
    return cut;
}

void piece_path(cairo_t* cr, const Cut& cut, int slot) {
    const Piece& p = cut[slot];
    const double mx = knob_mid(p.col), my = knob_mid(p.row);
    // Clockwise; on an inner side the knob bulges out for a tab and in for a hole.
    cairo_move_to(cr, p.left, p.top);
    if (p.row > 0)
        art::edge_with_knob(cr, p.right, p.top, mx, p.top, 0, p.tabTop ? -1 : 1);
    else
        cairo_line_to(cr, p.right, p.top);
    if (p.col < 2)
        art::edge_with_knob(cr, p.right, p.bottom, p.right, my, p.tabRight ? 1 : -1, 0);
    else
        cairo_line_to(cr, p.right, p.bottom);
    if (p.row < 2)
        art::edge_with_knob(cr, p.left, p.bottom, mx, p.bottom, 0, p.tabBottom ? 1 : -1);
    else
        cairo_line_to(cr, p.left, p.bottom);
    if (p.col > 0)
        art::edge_with_knob(cr, p.left, p.top, p.left, my, p.tabLeft ? -1 : 1, 0);
    else
        cairo_line_to(cr, p.left, p.top);
    cairo_close_path(cr);
}

}  // namespace puzzle
