// Language flags and the grown-ups' button.

#include "app/assets/menu_pictures.h"
#include "art/canvas.h"

namespace menu {

namespace {

using namespace art;
// Held as double although the flag sizes are int, so divisions such as kH / kStripes and kH / 4
// keep their fractions.
constexpr double kW = kFlagWidth, kH = kFlagHeight, kCorner = 16;

// Clips to the flag's rounded shape, runs `draw`, then outlines it.
template <class Draw>
void flag(cairo_t* cr, Draw&& draw) {
    set_ink_width(5);
    rounded_rect(cr, 3, 3, kW - 6, kH - 6, kCorner);
    // The clip uses up the path and `draw` builds its own, so the frame is kept for the outline.
    // The outline is stroked after the restore: inside the clip, its outer half would be cut off.
    cairo_path_t* frame = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    draw();
    cairo_restore(cr);
    cairo_append_path(cr, frame);
    stroke_inked(cr);
    cairo_path_destroy(frame);
}

// Muted on purpose: this button is for grown-ups and should not draw a child's eye.
constexpr Color kMutedFill = rgb(0xa7adba), kMutedEdge = rgb(0x7b8293), kMutedLight = rgb(0xe4e7ec);
constexpr double kCentre = kParentsSize / 2.0;

}  // namespace

void flag_en(cairo_t* cr) {
    flag(cr, [&] {
        constexpr int kStripes = 7;
        for (int i = 0; i < kStripes; ++i) {
            // The extra 0.5 runs under the next stripe, which is painted over it, so no
            // antialiased seam shows between two stripes.
            cairo_rectangle(cr, 0, i * kH / kStripes, kW, kH / kStripes + 0.5);
            fill_flat(cr, i % 2 ? kWhite : rgb(0xd8283c));
        }
        cairo_rectangle(cr, 0, 0, 92, 4 * kH / kStripes);
        fill_flat(cr, rgb(0x2c3f94));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col) {
                // The middle row is shifted by 4. Its last star is centred at 16 + 60 + 4 = 80,
                // inside the 92-wide blue field.
                star(cr, 16 + col * 20 + (row % 2) * 4, 15 + row * 22, 7, 3);
                fill_flat(cr, kWhite);
            }
    });
}

void flag_es(cairo_t* cr) {
    flag(cr, [&] {
        cairo_rectangle(cr, 0, 0, kW, kH);
        fill_flat(cr, rgb(0xd8283c));
        cairo_rectangle(cr, 0, kH / 4, kW, kH / 2);
        fill_flat(cr, rgb(0xffc72c));
    });
}

void flag_pt(cairo_t* cr) {
    flag(cr, [&] {
        cairo_rectangle(cr, 0, 0, kW, kH);
        fill_flat(cr, rgb(0x1fa048));
        polygon(cr, {{kW / 2, 14}, {kW - 16, kH / 2}, {kW / 2, kH - 14}, {16, kH / 2}});
        fill_flat(cr, rgb(0xffd500));
        circle(cr, kW / 2, kH / 2, 31);
        fill_flat(cr, rgb(0x22408f));
        // This inner clip keeps the white band within the disc; restoring it leaves the flag's own
        // rounded clip in force.
        cairo_save(cr);
        circle(cr, kW / 2, kH / 2, 31);
        cairo_clip(cr);
        // The arc's centre lies 62 below the flag's and its radius is 70, so the band peaks 8
        // above the middle.
        cairo_arc(cr, kW / 2 - 8, kH / 2 + 62, 70, -kPi * 0.85, -kPi * 0.15);
        stroke_color(cr, kWhite, 6);
        cairo_restore(cr);
    });
}

void parents(cairo_t* cr) {
    circle(cr, kCentre, kCentre, 72);
    fill_flat(cr, kMutedFill);
    circle(cr, kCentre, kCentre, 72);
    stroke_color(cr, kMutedEdge, 6);
    cairo_arc(cr, kCentre, 72, 21, kPi, 2 * kPi);
    cairo_line_to(cr, kCentre + 21, 84);
    // The move starts the second leg without a line across the shackle. Both legs end at 84, below
    // the top of the body at 80, which is drawn afterwards and hides their ends.
    cairo_move_to(cr, kCentre - 21, 72);
    cairo_line_to(cr, kCentre - 21, 84);
    stroke_color(cr, kMutedLight, 10);
    rounded_rect(cr, kCentre - 32, 80, 64, 50, 10);
    fill_flat(cr, kMutedLight);
    circle(cr, kCentre, 100, 7);
    polygon(cr,
            {{kCentre - 3.5, 102}, {kCentre + 3.5, 102}, {kCentre + 5, 118}, {kCentre - 5, 118}});
    fill_flat(cr, kMutedEdge);
}

void parents_fill(cairo_t* cr) {
    // A ring over the button's edge; the menu fills it radially while it is held.
    circle(cr, kCentre, kCentre, 79);
    // Under the even-odd rule the inner circle becomes a hole, leaving a ring from 65 to 79,
    // centred on the button's edge at 72.
    circle(cr, kCentre, kCentre, 65);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fill_flat(cr, kWhite);
    // The fill rule is context state that outlasts the fill, so it is put back for later drawing.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

}  // namespace menu
