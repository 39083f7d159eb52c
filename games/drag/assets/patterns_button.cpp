// The menu button of activity 12: a row of shapes that asks what comes next.
#include "app/assets/menu_button.h"
#include "art/motifs.h"
#include "games/drag/patterns_art.h"

namespace {

using namespace art;

void sequence(cairo_t* cr) {
    constexpr double y = 128, r = 19;
    // Even places get a circle and odd ones a square, at x 40, 84, 128 and 172. The last square
    // ends at 172 + 19 = 191, just short of the answer box at 196.
    for (int i = 0; i < 4; ++i) {
        double x = 40 + i * 44;
        if (i % 2 == 0) {
            circle(cr, x, y, r);
            fill_inked(cr, rgb(0xef3e4a));
        } else {
            rounded_rect(cr, x - r, y - r, 2 * r, 2 * r, 4);
            fill_inked(cr, rgb(0x3f7ff5));
        }
    }
    rounded_rect(cr, 196, y - 24, 44, 48, 10);
    fill_flat(cr, kWhite);
    rounded_rect(cr, 196, y - 24, 44, 48, 10);
    dashed(cr, 7, 7, [&] { stroke_inked(cr, 0.7); });
    text_centered(cr, "?", 218, y, 30, rgb(0x9b5de5), false);
    // Shaft and head share one stroke, so the translucent white is not doubled where they meet at
    // the tip.
    cairo_move_to(cr, 30, 178);
    cairo_line_to(cr, 190, 178);
    polyline(cr, {{176, 166}, {192, 178}, {176, 190}});
    stroke_color(cr, rgb(0xffffff, 0.9), 8);
}

const app::MenuButtonArt kButton(games::patterns_art::kMenuSlot, 0xa5f0ff, sequence);

}  // namespace
