/*
 * Paints an apple, animals, a sun, a car, a flower and a house with cairo, around the origin with
 * y growing downwards. Parts at the back come first, and the parts in front hide their cut ends
 * and inner edges. Symmetric pairs are given with left-hand coordinates inside a mirrored()
 * callback, which does its own painting so that no path is left over for the next shape.
 */
#include <cmath>
#include <numbers>

#include "art/motifs.h"

namespace art {

void apple(cairo_t* cr) {
    // The stalk starts at y -20, just below the dip in the fruit's top at -22, so the fruit
    // painted next covers its foot.
    cairo_move_to(cr, 0, -20);
    cairo_curve_to(cr, 0, -30, 2, -38, 6, -44);
    tube_inked(cr, rgb(0x7a4a24), 5);

    cairo_move_to(cr, 0, -22);
    cairo_curve_to(cr, 16, -36, 46, -30, 46, 2);
    cairo_curve_to(cr, 46, 28, 28, 46, 14, 44);
    cairo_curve_to(cr, 8, 43, 4, 40, 0, 40);
    // From here the curves retrace the right half in reverse with x negated, so a change to one
    // side needs the same change on the other.
    cairo_curve_to(cr, -4, 40, -8, 43, -14, 44);
    cairo_curve_to(cr, -28, 46, -46, 28, -46, 2);
    cairo_curve_to(cr, -46, -30, -16, -36, 0, -22);
    cairo_close_path(cr);
    fill_inked(cr, rgb(0xe8382d));

    cairo_move_to(cr, 4, -34);
    cairo_curve_to(cr, 10, -48, 26, -50, 32, -44);
    cairo_curve_to(cr, 26, -32, 12, -30, 4, -34);
    cairo_close_path(cr);
    fill_inked(cr, rgb(0x5cc93b));

    ellipse(cr, -26, -6, 6, 11);
    fill_flat(cr, rgb(0xffffff, 0.55));
}

void dog(cairo_t* cr) {
    const Color fur = rgb(0xd9a066), ear = rgb(0x8a5a35);
    mirrored(cr, [&] {
        cairo_save(cr);
        cairo_translate(cr, -32, 2);
        cairo_rotate(cr, 0.35);
        ellipse(cr, 0, 0, 13, 27);
        // Restoring before the fill ends the tilt for later drawing but not for the ear, whose
        // path points were transformed when they were added.
        cairo_restore(cr);
        fill_inked(cr, ear);
    });
    ellipse(cr, 0, 2, 35, 34);
    fill_inked(cr, fur);
    // This patch is on one side only, so it stays outside mirrored(), and it must precede the eyes
    // or it would cover one.
    ellipse(cr, 14, -7, 12, 13);
    fill_flat(cr, ear);
    mirrored(cr, [&] {
        circle(cr, -14, -6, 5.5);
        fill_flat(cr, kInk);
        circle(cr, -12.5, -8, 1.8);
        fill_flat(cr, kWhite);
    });
    ellipse(cr, 0, 14, 19, 13);
    fill_inked(cr, rgb(0xfbe3c0));
    cairo_move_to(cr, -5, 19);
    cairo_curve_to(cr, -5, 32, 7, 32, 7, 19);
    cairo_close_path(cr);
    fill_inked(cr, rgb(0xff7a93));
    ellipse(cr, 0, 8, 8, 5.5);
    fill_flat(cr, kInk);
    // Each cairo_move_to starts a separate piece of the same path, so the one stroke below draws
    // both the line under the nose and the mouth. It comes after the tongue so that the mouth
    // stays visible over it.
    cairo_move_to(cr, 0, 12);
    cairo_line_to(cr, 0, 18);
    cairo_move_to(cr, -9, 17);
    cairo_curve_to(cr, -5, 23, -1, 21, 0, 18);
    cairo_curve_to(cr, 1, 21, 5, 23, 9, 17);
    stroke_inked(cr, 0.8);
}

void cat(cairo_t* cr) {
    const Color fur = rgb(0xf7a233);
    mirrored(cr, [&] {
        polygon(cr, {{-38, -6}, {-32, -46}, {-6, -26}});
        fill_inked(cr, fur);
        polygon(cr, {{-30, -14}, {-28.5, -36}, {-14, -25}});
        fill_flat(cr, rgb(0xff9fb4));
    });
    ellipse(cr, 0, 6, 40, 33);
    fill_inked(cr, fur);
    cairo_save(cr);
    set_color(cr, rgb(0xd9731b));
    cairo_set_line_width(cr, 4);
    for (double x : {-10.0, 0.0, 10.0}) {
        cairo_move_to(cr, x, -25);
        // The lower ends draw in towards the middle: the stripes at x -10 and 10 end at -8 and 8,
        // while the centre one stays upright.
        cairo_line_to(cr, x * 0.8, -15);
    }
    cairo_stroke(cr);
    // Brings back the previous line width and colour, so the stripes' 4 does not carry over to the
    // strokes below.
    cairo_restore(cr);
    mirrored(cr, [&] {
        ellipse(cr, -15, 0, 7.5, 9);
        fill_inked(cr, rgb(0x8fd14f));
        ellipse(cr, -15, 0, 2.6, 6.5);
        fill_flat(cr, kInk);
        cairo_move_to(cr, -17, 13);
        cairo_line_to(cr, -44, 9);
        cairo_move_to(cr, -17, 17);
        cairo_line_to(cr, -43, 21);
        stroke_inked(cr, 0.6);
    });
    polygon(cr, {{-5, 9}, {5, 9}, {0, 15}});
    fill_inked(cr, rgb(0xff7a93));
    cairo_move_to(cr, -10, 19);
    cairo_curve_to(cr, -6, 25, -1, 23, 0, 16);
    cairo_curve_to(cr, 1, 23, 6, 25, 10, 19);
    stroke_inked(cr, 0.8);
}

void sun(cairo_t* cr) {
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i) {
        double a = i * 2 * std::numbers::pi / kRays;
        // Saving and restoring for each ray makes its angle absolute; without it the rotations
        // would add up. Twelve rays stand 30 degrees apart.
        cairo_save(cr);
        cairo_rotate(cr, a);
        // The base corners lie about 28.9 from the centre, inside the disc of radius 31 that is
        // painted afterwards, so only the points show.
        polygon(cr, {{28, -7}, {47, 0}, {28, 7}});
        cairo_restore(cr);
        fill_inked(cr, rgb(0xffa51f));
    }
    circle(cr, 0, 0, 31);
    fill_inked(cr, rgb(0xffd93b));
    mirrored(cr, [&] {
        ellipse(cr, -10, -6, 3.5, 4.5);
        fill_flat(cr, kInk);
        circle(cr, -18, 6, 4.5);
        fill_flat(cr, rgb(0xff7a5c, 0.6));
    });
    // With y downwards, angles from 0.35 to pi - 0.35 pass through the bottom, (0, 14), which
    // makes a smile. cairo_arc draws a line from any current point, so the path has to be empty
    // here.
    cairo_arc(cr, 0, 2, 12, 0.35, std::numbers::pi - 0.35);
    stroke_inked(cr, 0.9);
}

void fish(cairo_t* cr, Color body) {
    // A darker shade of the body that keeps slightly more blue: a white body gives fins of 0.8,
    // 0.8, 0.85.
    const Color fin = {body.r * 0.8, body.g * 0.8, body.b * 0.85};
    // The tail's point at x -20 lies within the body, whose left edge is at x -29, so the body
    // hides the joint.
    cairo_move_to(cr, -20, 0);
    cairo_line_to(cr, -47, -22);
    cairo_curve_to(cr, -40, -8, -40, 8, -47, 22);
    cairo_close_path(cr);
    fill_inked(cr, fin);
    cairo_move_to(cr, -10, -19);
    cairo_curve_to(cr, -2, -38, 14, -36, 20, -20);
    cairo_close_path(cr);
    fill_inked(cr, fin);
    ellipse(cr, 6, 0, 35, 24);
    fill_inked(cr, body);
    cairo_move_to(cr, 6, -16);
    cairo_curve_to(cr, 14, -6, 14, 6, 6, 16);
    stroke_inked(cr, 0.7);
    for (double x : {-14.0, -4.0}) {
        cairo_move_to(cr, x, -14);
        cairo_curve_to(cr, x + 6, -5, x + 6, 5, x, 14);
    }
    stroke_color(cr, rgb(0xffffff, 0.6), ink_width());
    circle(cr, 25, -6, 7);
    fill_inked(cr, kWhite);
    circle(cr, 27, -6, 3.5);
    fill_flat(cr, kInk);
    cairo_move_to(cr, 39, 6);
    cairo_curve_to(cr, 36, 10, 32, 10, 29, 8);
    stroke_inked(cr, 0.8);
}

void car(cairo_t* cr, Color body) {
    // The cabin's base at y -6 overlaps the lower body's top at -8, and both are filled as one
    // union so that no line separates them.
    polygon(cr, {{-30, -6}, {-20, -32}, {14, -32}, {30, -6}});
    rounded_rect(cr, -47, -8, 94, 28, 10);
    fill_union_inked(cr, body);
    const Color glass = rgb(0xbfeaff);
    polygon(cr, {{-24, -8}, {-17, -26}, {-4, -26}, {-4, -8}});
    fill_inked(cr, glass);
    polygon(cr, {{3, -8}, {3, -26}, {11, -26}, {23, -8}});
    fill_inked(cr, glass);
    circle(cr, 42, 1, 4);
    fill_inked(cr, rgb(0xffe066));
    for (double x : {-25.0, 25.0}) {
        // The wheel centres sit on the body's bottom edge, y -8 + 28 = 20, so half of each wheel
        // hangs below it.
        circle(cr, x, 20, 12);
        fill_inked(cr, rgb(0x3d3d4e));
        circle(cr, x, 20, 5);
        fill_flat(cr, rgb(0xd5dbe4));
    }
}

void flower(cairo_t* cr, Color petals) {
    const Color leaf = rgb(0x4cb944);
    cairo_move_to(cr, 0, 8);
    cairo_curve_to(cr, -4, 24, 4, 36, 0, 48);
    tube_inked(cr, leaf, 6);
    cairo_move_to(cr, 1, 38);
    cairo_curve_to(cr, 10, 22, 22, 22, 28, 26);
    cairo_curve_to(cr, 22, 38, 12, 42, 1, 38);
    cairo_close_path(cr);
    fill_inked(cr, leaf);
    constexpr int kPetals = 6;
    for (int i = 0; i < kPetals; ++i) {
        // The quarter turn back puts petal 0 straight up, at (0, -33); the others follow at 60
        // degree steps.
        double a = i * 2 * std::numbers::pi / kPetals - std::numbers::pi / 2;
        circle(cr, 21 * std::cos(a), -12 + 21 * std::sin(a), 14);
        // Filling inside the loop gives each petal its own outline. Neighbouring centres are 21
        // apart with a radius of 14, so each petal overlaps the one before it.
        fill_inked(cr, petals);
    }
    // The petals reach in to 7 from the flower's centre, so this disc of radius 13 hides where
    // they meet.
    circle(cr, 0, -12, 13);
    fill_inked(cr, rgb(0xffd23f));
}

void butterfly(cairo_t* cr) {
    mirrored(cr, [&] {
        cairo_move_to(cr, -3, -6);
        cairo_curve_to(cr, -20, -46, -56, -42, -47, -12);
        cairo_curve_to(cr, -43, 2, -18, 4, -3, -2);
        cairo_close_path(cr);
        fill_inked(cr, rgb(0x9b5de5));
        cairo_move_to(cr, -3, 0);
        cairo_curve_to(cr, -26, 2, -42, 26, -28, 37);
        cairo_curve_to(cr, -15, 44, -4, 22, -3, 4);
        cairo_close_path(cr);
        fill_inked(cr, rgb(0xff7eb6));
        circle(cr, -30, -20, 6);
        fill_flat(cr, rgb(0xffffff, 0.8));
        circle(cr, -20, 20, 4.5);
        fill_flat(cr, rgb(0xffe066));
        cairo_move_to(cr, -2, -30);
        cairo_curve_to(cr, -4, -42, -10, -46, -16, -45);
        stroke_inked(cr, 0.8);
        circle(cr, -16, -45, 3);
        fill_flat(cr, kInk);
    });
    // The body and head come last to cover the wing roots at x -3 and 3 and the feet of the
    // antennae.
    ellipse(cr, 0, 2, 5.5, 26);
    fill_inked(cr, rgb(0x4a3a5a));
    circle(cr, 0, -27, 7);
    fill_inked(cr, rgb(0x4a3a5a));
}

void house(cairo_t* cr) {
    // The chimney's base is at y -18, while the roof's edge above it runs from about -30 at x 16
    // to -20 at x 27, so the roof painted later hides the base.
    cairo_rectangle(cr, 16, -40, 11, 22);
    fill_inked(cr, rgb(0xb5523b));
    cairo_rectangle(cr, -34, -10, 68, 54);
    fill_inked(cr, rgb(0xffe0a3));
    polygon(cr, {{-45, -4}, {0, -44}, {45, -4}});
    fill_inked(cr, rgb(0xe63946));
    rounded_rect(cr, -8, 18, 16, 26, 4);
    fill_inked(cr, rgb(0x9c6b3f));
    for (double x : {-27.0, 13.0}) {
        cairo_rectangle(cr, x, 4, 14, 14);
        fill_inked(cr, rgb(0x8fd8ff));
        // The bars cross in the middle of the 14 by 14 pane, at x + 7 and y 4 + 7 = 11.
        cairo_move_to(cr, x + 7, 4);
        cairo_line_to(cr, x + 7, 18);
        cairo_move_to(cr, x, 11);
        cairo_line_to(cr, x + 14, 11);
        stroke_inked(cr, 0.6);
    }
}

}  // namespace art
