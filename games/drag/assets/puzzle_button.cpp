// The menu button of activity 8: three jigsaw pieces.
#include "app/assets/menu_button.h"
#include "art/motifs.h"
#include "games/drag/puzzle_art.h"

namespace {

using namespace art;

// Later pieces lie over earlier ones. The red box spans x 25 to 175 and the unturned blue one
// starts at 124, so the order decides which shows.
void jigsaw(cairo_t* cr) {
    in_box(cr, 100, 122, 150, [&] { puzzle_piece(cr, rgb(0xef3e4a)); });
    in_box(
        cr, 176, 176, 104, [&] { puzzle_piece(cr, rgb(0x3f7ff5)); }, 0.35);
    in_box(
        cr, 190, 70, 70, [&] { puzzle_piece(cr, rgb(0xffd23f)); }, -0.4);
}

const app::MenuButtonArt kButton(games::puzzle_art::kMenuSlot, 0xffb35c, jigsaw);

}  // namespace
