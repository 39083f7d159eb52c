/*
 * Paints a single rounded card, inset 6 from every edge so that its 7-wide outline stays inside
 * the picture.
 */
#include "games/drag/assets/drag_card.h"

#include "art/canvas.h"

namespace drag_card {

bool render(const std::filesystem::path& file, engine::Vec2 size) {
    return art::render(int(size.x), int(size.y), file, [&](cairo_t* cr) {
        art::set_ink_width(7);
        art::rounded_rect(cr, 6, 6, size.x - 12, size.y - 12, 40);
        art::fill_inked(cr, art::rgb(0xfff7e6));
    });
}

}  // namespace drag_card
