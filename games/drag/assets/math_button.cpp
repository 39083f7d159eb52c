// The menu button of activity 9: 1, 2 and 3 with as many apples.
#include <array>

#include "app/assets/menu_button.h"
#include "art/motifs.h"
#include "games/drag/math_art.h"

namespace {

using namespace art;

// The row step of 68 centres the middle row on y 128, giving 60, 128 and 196. Apples in a row
// stand 50 apart, at x 102, 152 and 202, so row n ends with its nth apple.
void counting(cairo_t* cr) {
    constexpr std::array<unsigned, 3> kColours = {0xef3e4a, 0x4cd27a, 0x3f7ff5};
    constexpr std::array<const char*, 3> kDigits = {"1", "2", "3"};
    for (int n = 1; n <= 3; ++n) {
        double y = 60 + (n - 1) * 68;
        text_centered(cr, kDigits[n - 1], 52, y, 40, rgb(kColours[n - 1]));
        for (int k = 0; k < n; ++k) in_box(cr, 102 + k * 50, y + 2, 44, [&] { apple(cr); });
    }
}

const app::MenuButtonArt kButton(games::math_art::kMenuSlot, 0xffb3c7, counting);

}  // namespace
