// The menu button of activity 11: three trees from small to big.
#include <array>

#include "app/assets/menu_button.h"
#include "art/motifs.h"
#include "games/drag/size_order_art.h"

namespace {

using namespace art;

void sizes(cairo_t* cr) {
    cairo_move_to(cr, 26, 214);
    cairo_line_to(cr, 230, 214);
    stroke_inked(cr, 1.2);
    constexpr std::array<std::array<double, 2>, 3> kTrees = {{{52, 58}, {110, 92}, {182, 136}}};
    for (auto [x, size] : kTrees) in_box(cr, x, 214 - 0.48 * size, size, [&] { tree(cr); });
}

const app::MenuButtonArt kButton(games::size_order_art::kMenuSlot, 0xffd29a, sizes);

}  // namespace
