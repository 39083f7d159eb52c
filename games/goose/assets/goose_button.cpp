// The menu button of activity 4: the goose with a die on a row of squares.
#include <array>

#include "app/assets/menu_button.h"
#include "art/motifs.h"
#include "games/goose/goose_art.h"

namespace {

using namespace art;

void goose_race(cairo_t* cr) {
    for (int i = 0; i < 5; ++i) {
        constexpr std::array<unsigned, 5> kSquares = {0xff6b6b, 0xffd23f, 0x5b8def, 0xff9f1c,
                                                      0x9b5de5};
        rounded_rect(cr, 22 + i * 42, 196, 36, 30, 8);
        fill_inked(cr, rgb(kSquares[i]));
    }
    in_box(cr, 96, 118, 156, [&] { goose(cr); });
    in_box(
        cr, 192, 126, 84, [&] { die(cr, 5); }, 0.25);
}

const app::MenuButtonArt kButton(games::goose_art::kMenuSlot, 0x9be37a, goose_race);

}  // namespace
