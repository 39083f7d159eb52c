/*
 * Paints a cloud, a tree and a ball around the origin, back to front, joining overlapping shapes
 * into one silhouette where needed.
 */
#include "art/motifs.h"

namespace art {

void cloud(cairo_t* cr) {
    circle(cr, -24, 6, 18);
    circle(cr, 0, -6, 25);
    circle(cr, 23, 4, 19);
    // The bar's bottom, y 24, matches the left circle's lowest point (6 + 18), flattening the
    // base.
    rounded_rect(cr, -40, 4, 80, 20, 10);
    fill_union_inked(cr, kWhite);
}

void tree(cairo_t* cr) {
    polygon(cr, {{-8, 48}, {-5, 6}, {5, 6}, {8, 48}});
    fill_inked(cr, rgb(0x9c6b3f));
    circle(cr, 0, -18, 28);
    circle(cr, -22, 0, 20);
    circle(cr, 22, 0, 20);
    circle(cr, 0, 6, 20);
    fill_union_inked(cr, rgb(0x4cb944));
    circle(cr, -12, -22, 6);
    fill_flat(cr, rgb(0xffffff, 0.3));
}

void ball(cairo_t* cr, Color body) {
    circle(cr, 0, 0, 46);
    fill_inked(cr, body);
    ellipse(cr, -18, -20, 11, 8);
    fill_flat(cr, rgb(0xffffff, 0.55));
}

}  // namespace art
