/*
 * Layers a menu button from one rounded square, used in turn as background, clip and outline.
 */
#include "art/menu_button.h"

namespace art {

void menu_button(cairo_t* cr, Color background, void (*picture)(cairo_t*)) {
    set_ink_width(8);
    rounded_rect(cr, 8, 8, kMenuButtonSize - 16, kMenuButtonSize - 16, 56);
    cairo_path_t* frame = cairo_copy_path(cr);
    fill_flat(cr, background);
    cairo_save(cr);
    cairo_append_path(cr, frame);
    cairo_clip(cr);
    set_ink_width(6);
    picture(cr);
    cairo_restore(cr);
    set_ink_width(8);
    // Drawn after the clip is lifted, so the outline keeps its outer half and covers the picture's
    // cut edge.
    cairo_append_path(cr, frame);
    stroke_inked(cr);
    cairo_path_destroy(frame);
}

}  // namespace art
