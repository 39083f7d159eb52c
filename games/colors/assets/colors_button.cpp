// The menu button of activity 6: the chameleon reaching for coloured balls.
#include "app/assets/menu_button.h"
#include "art/motifs.h"
#include "games/colors/colors_art.h"

namespace {

using namespace art;

// The tongue is drawn first, so that the chameleon and the red ball cover its ends. in_box takes a
// centre and a size: the red ball reaches from 55 to 105 in height, over the tongue's end at 96.
void chameleon_catch(cairo_t* cr) {
    cairo_move_to(cr, 164, 170);
    cairo_curve_to(cr, 196, 164, 210, 130, 200, 96);
    tube_inked(cr, rgb(0xff7a93), 9);
    in_box(cr, 100, 160, 170, [&] { chameleon(cr); });
    in_box(cr, 200, 80, 50, [&] { ball(cr, rgb(0xef3e4a)); });
    in_box(cr, 62, 62, 40, [&] { ball(cr, rgb(0xffd23f)); });
    in_box(cr, 132, 54, 34, [&] { ball(cr, rgb(0x3f7ff5)); });
}

const app::MenuButtonArt kButton(games::colors_art::kMenuSlot, 0xa8e0ff, chameleon_catch);

}  // namespace
