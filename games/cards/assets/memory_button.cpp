// The menu button of activity 2: an apple card face up beside one face down.
#include "app/assets/menu_button.h"
#include "art/motifs.h"
#include "games/cards/memory_art.h"

namespace {

using namespace art;

void card(cairo_t* cr, double cx, double cy, double turn, bool faceUp) {
    cairo_save(cr);
    // Moving before turning makes the card spin about its own centre; the other way round, the
    // turn would swing it about the picture's origin.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    rounded_rect(cr, -46, -62, 92, 124, 14);
    if (faceUp) {
        fill_inked(cr, kWhite);
        in_box(cr, 0, 0, 76, [&] { apple(cr); });
    } else {
        fill_inked(cr, rgb(0x5b8def));
        circle(cr, 0, 0, 28);
        fill_inked(cr, kWhite);
        text_centered(cr, "?", 0, 0, 30, rgb(0x9b5de5), false);
    }
    cairo_restore(cr);
}
void memory(cairo_t* cr) {
    // Painting order matters: the two cards overlap around x = 124 to 132, and the later,
    // face-down one lies on top.
    card(cr, 86, 124, -0.16, true);
    card(cr, 170, 134, 0.14, false);
}

const app::MenuButtonArt kButton(games::memory_art::kMenuSlot, 0xd7a6ff, memory);

}  // namespace
