// The menu button of activity 7: a rocket among the stars.
#include <array>

#include "app/assets/menu_button.h"
#include "art/motifs.h"
#include "games/space/space_art.h"

namespace {

using namespace art;

// Scatters seven stars and a planet over the button, then lays the rocket over them, turned by kPi
// / 4, an eighth of a turn. Order matters, since each shape covers what was drawn before it. The
// drawing function is handed to a constant at file scope, along with the menu slot and a colour.
void space(cairo_t* cr) {
    constexpr std::array<std::array<double, 3>, 7> kStars = {{{44, 56, 10},
                                                              {200, 40, 8},
                                                              {216, 120, 11},
                                                              {52, 150, 7},
                                                              {104, 36, 6},
                                                              {60, 214, 9},
                                                              {176, 212, 7}}};
    for (auto [x, y, r] : kStars) {
        star(cr, x, y, r, r * 0.45);
        fill_flat(cr, rgb(0xffe066));
    }
    circle(cr, 202, 196, 26);
    fill_inked(cr, rgb(0xff9f1c));
    in_box(
        cr, 124, 132, 176, [&] { rocket(cr); }, kPi / 4);
}

const app::MenuButtonArt kButton(games::space_art::kMenuSlot, 0x2b2d6e, space);

}  // namespace
