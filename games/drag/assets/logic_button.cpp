// The menu button of activity 10: a heart on a 10 x 10 grid.
#include <array>

#include "app/assets/menu_button.h"
#include "art/motifs.h"
#include "games/drag/logic_art.h"

namespace {

using namespace art;

constexpr double kMid = kMenuButtonSize / 2.0;

void pixels(cairo_t* cr) {
    constexpr std::array<const char*, 10> kHeart = {
        "..........", ".XX....XX.", "XXXX..XXXX", "XXXXXXXXXX", "XXXXXXXXXX",
        ".XXXXXXXX.", "..XXXXXX..", "...XXXX...", "....XX....", ".........."};
    // The grid is square and centred on the button, so this one offset, half of ten cells (85)
    // back from the middle, serves as both left and top.
    constexpr double kCell = 17, kLeft = kMid - 5 * kCell;
    cairo_rectangle(cr, kLeft, kLeft, 10 * kCell, 10 * kCell);
    fill_inked(cr, kWhite);
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col)
            if (kHeart[row][col] == 'X')
                cairo_rectangle(cr, kLeft + col * kCell, kLeft + row * kCell, kCell, kCell);
    // The loops only gather the X cells into the path; this single fill paints them all.
    fill_flat(cr, rgb(0xef3e4a));
    // Only the nine inner lines are drawn here, 1 to 9; the outer edge gets its own outline.
    for (int i = 1; i < 10; ++i) {
        cairo_move_to(cr, kLeft + i * kCell, kLeft);
        cairo_line_to(cr, kLeft + i * kCell, kLeft + 10 * kCell);
        cairo_move_to(cr, kLeft, kLeft + i * kCell);
        cairo_line_to(cr, kLeft + 10 * kCell, kLeft + i * kCell);
    }
    stroke_color(cr, rgb(0x3b2f4f, 0.35), 1.5);
    // The heart's widest rows reach both sides and cover part of the first outline, so it is drawn
    // again on top.
    cairo_rectangle(cr, kLeft, kLeft, 10 * kCell, 10 * kCell);
    stroke_inked(cr);
}

const app::MenuButtonArt kButton(games::logic_art::kMenuSlot, 0xc9b8ff, pixels);

}  // namespace
