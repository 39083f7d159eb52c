// The menu button of activity 5: a circle, a square, a triangle and a star.
#include "app/assets/menu_button.h"
#include "art/motifs.h"
#include "games/cards/shapes_art.h"

namespace {

using namespace art;

void shapes(cairo_t* cr) {
    circle(cr, 78, 80, 40);
    fill_inked(cr, rgb(0xef3e4a));
    rounded_rect(cr, 138, 42, 78, 78, 8);
    fill_inked(cr, rgb(0x3f7ff5));
    polygon(cr, {{78, 136}, {124, 214}, {32, 214}});
    fill_inked(cr, rgb(0x4cd27a));
    star(cr, 178, 176, 48, 21);
    fill_inked(cr, rgb(0xffd23f));
}

const app::MenuButtonArt kButton(games::shapes_art::kMenuSlot, 0x8ee6d8, shapes);

}  // namespace
