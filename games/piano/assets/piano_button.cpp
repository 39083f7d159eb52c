// The menu button of activity 14: piano keys with two notes.
#include "app/assets/menu_button.h"
#include "art/motifs.h"
#include "games/piano/piano_art.h"

namespace {

using namespace art;

void piano(cairo_t* cr) {
    constexpr int kKeys = 6;
    constexpr double left = 32, top = 122, keyW = 32, keyH = 96;
    for (int i = 0; i < kKeys; ++i) {
        rounded_rect(cr, left + i * keyW, top, keyW, keyH, 6);
        fill_inked(cr, kWhite);
    }
    // A black key is centred on the joint at the left of white key i: for i = 1 the joint is at x
    // = 64 and the key covers 54 to 74. Joint 3 is left out, which makes the gap between two
    // pairs.
    for (int i : {1, 2, 4, 5}) {
        rounded_rect(cr, left + i * keyW - 10, top, 20, 58, 4);
        fill_inked(cr, rgb(0x3b2f4f));
    }
    in_box(
        cr, 84, 72, 80, [&] { note(cr, rgb(0xef3e4a)); }, -0.15);
    in_box(
        cr, 172, 64, 66, [&] { note(cr, rgb(0x3f7ff5)); }, 0.15);
}

const app::MenuButtonArt kButton(games::piano_art::kMenuSlot, 0xb9f3a6, piano);

}  // namespace
