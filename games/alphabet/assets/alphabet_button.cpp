// The menu button of activity 1: a dotted letter A traced with a pencil.

#include "app/assets/menu_button.h"
#include "art/motifs.h"
#include "games/alphabet/alphabet_art.h"

namespace {

using namespace art;

// The circle at 56, 206 lies on the letter's first point, where tracing would begin.
void tracing(cairo_t* cr) {
    auto letter = [&] {
        polyline(cr, {{56, 206}, {118, 48}, {180, 206}});
        cairo_move_to(cr, 82, 146);
        cairo_line_to(cr, 154, 146);
    };
    letter();
    tube_inked(cr, kWhite, 34);
    letter();
    // Each dash is far shorter than the line is wide, so the guide reads as dots along the middle
    // of the white tube, whose outline was laid again just above.
    dashed(cr, 0.1, 17, [&] {
        cairo_set_line_width(cr, 9);
        set_color(cr, rgb(0xff8c1a));
        cairo_stroke(cr);
    });
    circle(cr, 56, 206, 9);
    fill_inked(cr, rgb(0x4cd27a));
    in_box(
        cr, 196, 148, 124, [&] { pencil(cr); }, 0.75 * kPi);
}

const app::MenuButtonArt kButton(games::alphabet_art::kMenuSlot, 0x8fd3ff, tracing);

}  // namespace
