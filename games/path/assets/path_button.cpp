// The menu button of activity 15: the bus on a street grid, the school at the corner.
#include "app/assets/menu_button.h"
#include "art/motifs.h"
#include "games/path/path_art.h"

namespace {

using namespace art;

void bus_route(cairo_t* cr) {
    auto roads = [&] {
        cairo_move_to(cr, 8, 196);
        cairo_line_to(cr, 248, 196);
        cairo_move_to(cr, 8, 104);
        cairo_line_to(cr, 248, 104);
        cairo_move_to(cr, 60, 8);
        cairo_line_to(cr, 60, 248);
        cairo_move_to(cr, 150, 8);
        cairo_line_to(cr, 150, 248);
    };
    roads();
    tube_inked(cr, rgb(0x8d93a6), 26);
    roads();
    dashed(cr, 10, 12, [&] {
        cairo_set_line_width(cr, 3.5);
        set_color(cr, kWhite);
        cairo_stroke(cr);
    });
    in_box(cr, 204, 54, 88, [&] { school(cr); });
    in_box(cr, 80, 190, 92, [&] { bus(cr); });
}

const app::MenuButtonArt kButton(games::path_art::kMenuSlot, 0x8ddc6a, bus_route);

}  // namespace
