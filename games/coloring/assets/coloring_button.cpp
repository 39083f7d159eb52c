// The menu button of activity 3: a star half coloured in with a crayon.

#include "app/assets/menu_button.h"
#include "art/motifs.h"
#include "games/coloring/coloring_art.h"

namespace {

using namespace art;

void colouring(cairo_t* cr) {
    auto shape = [&] { star(cr, 116, 126, 96, 42, 5, 0); };
    shape();
    fill_flat(cr, kWhite);
    shape();
    cairo_save(cr);
    cairo_clip(cr);
    // Crayon strokes colour the star in from the left, not yet finished.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 96, 0);
    cairo_curve_to(cr, 150, 90, 90, 150, 150, 256);
    cairo_line_to(cr, 0, 256);
    cairo_close_path(cr);
    fill_flat(cr, rgb(0xff5e3a));
    for (int i = 0; i < 5; ++i) {
        double y = 70 + i * 30;
        cairo_move_to(cr, 112 + (i % 2) * 10, y);
        cairo_line_to(cr, 148 + (i % 2) * 8, y - 14);
    }
    stroke_color(cr, rgb(0xff5e3a), 9);
    cairo_restore(cr);
    shape();
    stroke_inked(cr, 1.2);
    in_box(
        cr, 188, 186, 118, [&] { crayon(cr, rgb(0xff5e3a)); }, -0.75 * kPi);
}

const app::MenuButtonArt kButton(games::coloring_art::kMenuSlot, 0xffe27a, colouring);

}  // namespace
