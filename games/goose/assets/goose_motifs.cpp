/*
 * Draws the small pictures of the goose board with cairo, as layers of shapes around a centre at
 * 0, 0, where a later shape covers an earlier one. The caller sets place, size and ink width
 * beforehand, so the same picture serves board squares, status boxes and pop-ups. square() picks a
 * picture from the kind of square, while other callers use the drawing functions directly.
 * start_flag() is outside that choice and has to be called by name.
 */
#include "games/goose/assets/goose_motifs.h"

#include <cmath>

#include "art/canvas.h"
#include "art/motifs.h"

namespace goose_motifs {

using namespace art;
using games::goose_art::Kind;

namespace {

constexpr Color kStone = rgb(0xb8b2c4), kStoneDark = rgb(0x8d86a0), kWood = rgb(0x9c6b3f),
                kWater = rgb(0x4cc9f0), kGold = rgb(0xffc83d), kRoof = rgb(0xe63946);

}  // namespace

void bridge(cairo_t* cr) {
    // Water under an arched wooden bridge.
    cairo_rectangle(cr, -48, 18, 96, 24);
    fill_inked(cr, kWater);
    // Each ripple is 12 wide and starts at x, so the three are centred on -30, 0 and 30.
    for (double x : {-36.0, -6.0, 24.0}) {
        cairo_move_to(cr, x, 30);
        cairo_curve_to(cr, x + 4, 26, x + 8, 26, x + 12, 30);
        stroke_color(cr, kWhite, 3);
    }
    cairo_move_to(cr, -46, 14);
    cairo_curve_to(cr, -20, -22, 20, -22, 46, 14);
    // The lower edge runs back from right to left, so the outline closes without crossing itself.
    // The deck is 10 thick at the ends (14 to 24) and 13 in the middle, where the curves pass y
    // -13 and 0.
    cairo_line_to(cr, 46, 24);
    cairo_curve_to(cr, 20, -8, -20, -8, -46, 24);
    cairo_close_path(cr);
    fill_inked(cr, kWood);
    // The rail and its posts.
    cairo_move_to(cr, -40, -2);
    cairo_curve_to(cr, -18, -34, 18, -34, 40, -2);
    stroke_inked(cr, 1.2);
    for (double t : {0.15, 0.38, 0.62, 0.85}) {
        double x = -46 + 92 * t;
        double y = 14 - 4 * 36 * t * (1 - t) * 1.0;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y - 14);
        stroke_inked(cr, 0.9);
    }
}

void two_dice(cairo_t* cr) {
    in_box(
        cr, -16, 8, 62, [&] { die(cr, 5); }, -0.3);
    in_box(
        cr, 18, -10, 62, [&] { die(cr, 3); }, 0.25);
}

void inn(cairo_t* cr) {
    house(cr);
    // The inn's sign: a mug.
    rounded_rect(cr, -48, -24, 18, 14, 3);
    fill_inked(cr, kGold);
}

void well(cairo_t* cr) {
    // Roof on two posts, the bucket on its rope, the round stone wall with water.
    for (double x : {-30.0, 26.0}) {
        cairo_rectangle(cr, x, -28, 6, 44);
        fill_inked(cr, kWood);
    }
    polygon(cr, {{-42, -24}, {0, -46}, {42, -24}});
    fill_inked(cr, kRoof);
    cairo_move_to(cr, 0, -24);
    cairo_line_to(cr, 0, -6);
    stroke_inked(cr, 0.7);
    polygon(cr, {{-7, -6}, {7, -6}, {5, 4}, {-5, 4}});
    fill_inked(cr, kStoneDark);
    // The wall is painted after the water, and its upper edge sags only to 21.5 in the middle
    // while the ellipse reaches 24. It therefore hides the front of the water, which seems to lie
    // inside the well.
    ellipse(cr, 0, 14, 38, 10);
    fill_inked(cr, kWater);
    cairo_move_to(cr, -38, 14);
    cairo_line_to(cr, -38, 40);
    cairo_curve_to(cr, -20, 50, 20, 50, 38, 40);
    cairo_line_to(cr, 38, 14);
    cairo_curve_to(cr, 20, 24, -20, 24, -38, 14);
    cairo_close_path(cr);
    fill_inked(cr, kStone);
    for (double x : {-24.0, 0.0, 24.0}) {
        cairo_move_to(cr, x, 24 + (x == 0 ? 4 : 2));
        cairo_line_to(cr, x, 42);
        stroke_inked(cr, 0.5);
    }
}

void maze(cairo_t* cr) {
    rounded_rect(cr, -44, -44, 88, 88, 12);
    fill_inked(cr, rgb(0x7bd389));
    // Hedges in rings with gaps, walked in from the gap at the bottom.
    const double rings[] = {34, 23, 12};
    for (int i = 0; i < 3; ++i) {
        double r = rings[i];
        // Each opening is 0.7 radians wide, centred 0.6 to one side of straight down, which is kPi
        // / 2 because y grows downwards. The first and third rings open to the lower left and the
        // second to the lower right, so the way in has to turn.
        double gap = (i % 2 ? -1 : 1) * 0.6;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, r, kPi / 2 + gap + 0.35, kPi / 2 + gap - 0.35 + 2 * kPi);
        tube_inked(cr, rgb(0x2d9c4a), 7);
    }
    star(cr, 0, 0, 7, 3);
    fill_inked(cr, kGold);
}

void prison(cairo_t* cr) {
    // A stone window with bars and a sad little face behind.
    rounded_rect(cr, -44, -44, 88, 88, 10);
    fill_inked(cr, kStone);
    rounded_rect(cr, -30, -30, 60, 60, 8);
    fill_inked(cr, rgb(0x3f3a52));
    circle(cr, 0, 4, 16);
    fill_inked(cr, rgb(0xffd6a5));
    for (double x : {-6.0, 6.0}) {
        circle(cr, x, 0, 2.4);
        fill_flat(cr, kInk);
    }
    // With y down, angles between kPi and 2 * kPi are the upper part of the circle, so this arc is
    // highest in its middle and reads as a frown.
    cairo_arc(cr, 0, 14, 5, kPi * 1.15, kPi * 1.85);
    stroke_inked(cr, 0.6);
    for (double x : {-18.0, -6.0, 6.0, 18.0}) {
        cairo_move_to(cr, x, -30);
        cairo_line_to(cr, x, 30);
        tube_inked(cr, rgb(0x9aa3b5), 5);
    }
}

void skull(cairo_t* cr) {
    // A round, friendly skull, not a scary one.
    cairo_move_to(cr, -34, 0);
    cairo_curve_to(cr, -34, -48, 34, -48, 34, 0);
    cairo_curve_to(cr, 34, 14, 24, 18, 22, 22);
    cairo_line_to(cr, 22, 36);
    cairo_curve_to(cr, 8, 42, -8, 42, -22, 36);
    cairo_line_to(cr, -22, 22);
    cairo_curve_to(cr, -24, 18, -34, 14, -34, 0);
    cairo_close_path(cr);
    fill_inked(cr, rgb(0xf4f1ea));
    for (double x : {-14.0, 14.0}) {
        ellipse(cr, x, -2, 9, 10);
        fill_flat(cr, kInk);
        circle(cr, x + 3, -5, 2.5);
        fill_flat(cr, kWhite);
    }
    polygon(cr, {{0, 8}, {-4, 15}, {4, 15}});
    fill_flat(cr, kInk);
    for (double x : {-8.0, 0.0, 8.0}) {
        cairo_move_to(cr, x, 26);
        cairo_line_to(cr, x, 36);
        stroke_inked(cr, 0.6);
    }
}

void trophy(cairo_t* cr) {
    for (double side : {-1.0, 1.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, side * 28, -20, 12, 0, 2 * kPi);
        // The wide ink stroke goes first and the gold one over its middle, which leaves (14 - 7) /
        // 2 = 3.5 of ink on each side. The cup is painted afterwards and hides the inner part of
        // both rings.
        stroke_color(cr, kInk, 14);
        cairo_new_sub_path(cr);
        cairo_arc(cr, side * 28, -20, 12, 0, 2 * kPi);
        stroke_color(cr, kGold, 7);
    }
    cairo_move_to(cr, -30, -40);
    cairo_line_to(cr, 30, -40);
    cairo_curve_to(cr, 30, -4, 14, 8, 0, 8);
    cairo_curve_to(cr, -14, 8, -30, -4, -30, -40);
    cairo_close_path(cr);
    fill_inked(cr, kGold);
    cairo_rectangle(cr, -6, 8, 12, 18);
    fill_inked(cr, kGold);
    rounded_rect(cr, -24, 26, 48, 16, 4);
    fill_inked(cr, kWood);
    star(cr, 0, -20, 12, 5);
    fill_inked(cr, kWhite);
}

void start_flag(cairo_t* cr) {
    cairo_move_to(cr, -24, 44);
    cairo_line_to(cr, -24, -42);
    tube_inked(cr, kWood, 7);
    cairo_move_to(cr, -22, -40);
    cairo_curve_to(cr, 0, -48, 10, -28, 36, -36);
    // The lower edge repeats the upper one 32 further down, in the opposite direction: -36 becomes
    // -4 and -40 becomes -8. Move both together to keep the cloth equally high.
    cairo_line_to(cr, 36, -4);
    cairo_curve_to(cr, 10, 4, 0, -16, -22, -8);
    cairo_close_path(cr);
    fill_inked(cr, rgb(0x2ec4b6));
    star(cr, 8, -22, 9, 4);
    fill_inked(cr, kWhite);
}

void square(cairo_t* cr, Kind kind) {
    switch (kind) {
        case Kind::Oca:
        case Kind::UltimaOca:
            goose(cr);
            break;
        case Kind::PrimerPuente:
        case Kind::SegundoPuente:
            bridge(cr);
            break;
        case Kind::PrimerDado:
        case Kind::SegundoDado:
            two_dice(cr);
            break;
        case Kind::Posada:
            inn(cr);
            break;
        case Kind::Pozo:
            well(cr);
            break;
        case Kind::Laberinto:
            maze(cr);
            break;
        case Kind::Carcel:
            prison(cr);
            break;
        case Kind::Muerte:
            skull(cr);
            break;
        case Kind::Fin:
            trophy(cr);
            break;
        // Ordinary squares get no picture. With no default case, a compiler can warn when a new
        // kind is missing here.
        case Kind::Ficha:
            break;
    }
}

}  // namespace goose_motifs
