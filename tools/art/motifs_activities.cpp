/*
 * Paints a pencil, crayon, goose, die, chameleon, rocket, bus, school, music note and jigsaw piece
 * with cairo, in a space of roughly 50 units either side of the origin with y growing downwards.
 * Shapes are laid on the context's current path, which a fill or stroke then uses up. Later shapes
 * cover earlier ones, so the order of the calls decides which edges and joints stay visible.
 */
#include <array>
#include <numbers>
#include <utility>

#include "art/jigsaw_knob.h"
#include "art/motifs.h"

namespace art {

void pencil(cairo_t* cr) {
    rounded_rect(cr, -48, -10, 14, 20, 5);
    fill_inked(cr, rgb(0xff8fb1));
    cairo_rectangle(cr, -36, -10, 8, 20);
    fill_inked(cr, rgb(0xc9ced8));
    cairo_rectangle(cr, -28, -10, 50, 20);
    fill_inked(cr, rgb(0xffc53d));
    cairo_move_to(cr, -28, 0);
    cairo_line_to(cr, 22, 0);
    stroke_color(cr, rgb(0xe89b1a), ink_width() * 0.7);
    polygon(cr, {{22, -10}, {46, 0}, {22, 10}});
    fill_inked(cr, rgb(0xf6d7a7));
    // The lead keeps the cone's slope: at x 38 the cone's half height is 10 * (46 - 38) / 24,
    // about 3.3, against the 3.4 used here.
    polygon(cr, {{38, -3.4}, {46, 0}, {38, 3.4}});
    fill_inked(cr, kInk);
}

void crayon(cairo_t* cr, Color body) {
    polygon(cr, {{18, -9}, {40, -4}, {40, 4}, {18, 9}});
    fill_inked(cr, body);
    rounded_rect(cr, -46, -11, 66, 22, 5);
    fill_inked(cr, body);
    rounded_rect(cr, -30, -11, 38, 22, 2);
    fill_inked(cr, rgb(0xffffff, 0.85));
    for (double x : {-22.0, 0.0}) {
        cairo_move_to(cr, x, -11);
        cairo_line_to(cr, x, 11);
    }
    stroke_color(cr, body, ink_width() * 1.2);
}

void goose(cairo_t* cr) {
    const Color feather = rgb(0xffffff), beak = rgb(0xff9f1c);
    for (double x : {-12.0, 4.0}) {
        // The legs start at y 30, inside the body, whose lower edge there is near y 34, so the
        // body painted later hides their tops.
        polyline(cr, {{x, 30}, {x, 44}, {x + 9, 46}});
        tube_inked(cr, beak, 4);
    }
    // Painting uses up the path, so the curve sits in a lambda and can be laid down again after
    // the body.
    auto neck = [&] {
        cairo_move_to(cr, 14, 8);
        cairo_curve_to(cr, 22, -8, 8, -20, 18, -34);
    };
    neck();
    tube_inked(cr, feather, 13);
    polygon(cr, {{-30, 6}, {-48, -6}, {-40, 16}});
    ellipse(cr, -6, 16, 32, 19);
    fill_union_inked(cr, feather);
    // Repaint the neck over the body's outline so the two join.
    neck();
    // The width repeats the 13 given to tube_inked above; the save and restore keep it and the
    // colour from reaching later strokes.
    cairo_save(cr);
    cairo_set_line_width(cr, 13);
    set_color(cr, feather);
    cairo_stroke(cr);
    cairo_restore(cr);
    polygon(cr, {{34, -37}, {48, -31}, {34, -26}});
    fill_inked(cr, beak);
    circle(cr, 24, -34, 11);
    fill_inked(cr, feather);
    cairo_move_to(cr, -24, 10);
    cairo_curve_to(cr, -12, 24, 6, 22, 10, 10);
    stroke_inked(cr, 0.8);
    circle(cr, 27, -36, 2.8);
    fill_flat(cr, kInk);
}

// `pips` must not exceed 6, since it picks row pips - 1; 0 gives a blank face because the loop
// never reaches the table.
void die(cairo_t* cr, int pips) {
    rounded_rect(cr, -38, -38, 76, 76, 16);
    fill_inked(cr, kWhite);
    using Spots = std::array<std::pair<int, int>, 6>;
    // Grid steps from the centre. Unused entries are {0, 0}, the same as a real centre spot, so
    // only the first `pips` entries of a row may be drawn.
    static constexpr std::array<Spots, 6> kLayouts = {{
        {{{0, 0}}},
        {{{-1, -1}, {1, 1}}},
        {{{-1, -1}, {0, 0}, {1, 1}}},
        {{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}},
        {{{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}}},
        {{{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}},
    }};
    for (int i = 0; i < pips; ++i) {
        // For 2 pips the spots land at (-20, -20) and (20, 20).
        auto [x, y] = kLayouts[pips - 1][i];
        circle(cr, x * 20, y * 20, 7.5);
    }
    fill_flat(cr, rgb(0xe63946));
}

void chameleon(cairo_t* cr) {
    const Color skin = rgb(0x6ccf3c), dark = rgb(0x3f9e2a);
    cairo_move_to(cr, -50, 32);
    cairo_line_to(cr, 50, 32);
    tube_inked(cr, rgb(0x9c6b3f), 7);
    cairo_move_to(cr, -24, 10);
    cairo_curve_to(cr, -46, 8, -52, 30, -38, 33);
    cairo_curve_to(cr, -28, 35, -27, 24, -35, 23);
    tube_inked(cr, skin, 9);
    for (double x : {-14.0, 12.0}) {
        cairo_move_to(cr, x, 10);
        cairo_line_to(cr, x - 3, 30);
        tube_inked(cr, skin, 7);
    }
    // The body comes after the tail and legs to hide their upper ends at y 10.
    cairo_move_to(cr, -28, 12);
    cairo_curve_to(cr, -30, -12, -4, -24, 14, -18);
    cairo_curve_to(cr, 26, -14, 36, -4, 38, 6);
    cairo_curve_to(cr, 30, 14, 18, 18, 6, 18);
    cairo_curve_to(cr, -10, 20, -26, 22, -28, 12);
    cairo_close_path(cr);
    fill_inked(cr, skin);
    // Only the first entry names std::pair: it fixes the list's element type, to which the bare
    // braces convert.
    for (auto [x, y] : {std::pair{-16.0, 2.0}, {-4.0, -6.0}, {-2.0, 8.0}, {8.0, 2.0}}) {
        circle(cr, x, y, 3.5);
        fill_flat(cr, dark);
    }
    circle(cr, 22, -5, 9.5);
    fill_inked(cr, rgb(0xa6e86f));
    circle(cr, 24, -5, 4);
    fill_flat(cr, kInk);
    cairo_move_to(cr, 38, 6);
    cairo_curve_to(cr, 33, 9, 28, 9, 24, 7);
    stroke_inked(cr, 0.8);
}

void rocket(cairo_t* cr) {
    cairo_move_to(cr, -11, 28);
    // The second control point lies on the end point, so the two halves of the flame meet in a
    // sharp tip instead of a round one.
    cairo_curve_to(cr, -8, 44, 0, 54, 0, 54);
    cairo_curve_to(cr, 0, 54, 8, 44, 11, 28);
    cairo_close_path(cr);
    fill_inked(cr, rgb(0xff8c1a));
    cairo_move_to(cr, -6, 28);
    cairo_curve_to(cr, -4, 38, 0, 44, 0, 44);
    cairo_curve_to(cr, 0, 44, 4, 38, 6, 28);
    cairo_close_path(cr);
    fill_flat(cr, rgb(0xffe066));
    const Color red = rgb(0xef3e4a);
    mirrored(cr, [&] {
        polygon(cr, {{-14, 6}, {-30, 30}, {-12, 28}});
        fill_inked(cr, red);
    });
    cairo_move_to(cr, 0, -46);
    cairo_curve_to(cr, 20, -32, 19, 0, 14, 30);
    cairo_line_to(cr, -14, 30);
    cairo_curve_to(cr, -19, 0, -20, -32, 0, -46);
    cairo_close_path(cr);
    fill_inked(cr, rgb(0xf4f6fb));
    // At y -24 the hull reaches about 14.4 to each side, so the cap, at 15, slightly overhangs it.
    cairo_move_to(cr, 0, -46);
    cairo_curve_to(cr, 9, -40, 13, -32, 15, -24);
    cairo_line_to(cr, -15, -24);
    cairo_curve_to(cr, -13, -32, -9, -40, 0, -46);
    cairo_close_path(cr);
    fill_inked(cr, red);
    circle(cr, 0, -4, 9);
    fill_inked(cr, rgb(0x5ec8ff));
    circle(cr, -3, -7, 3);
    fill_flat(cr, rgb(0xffffff, 0.7));
}

void bus(cairo_t* cr) {
    rounded_rect(cr, -47, -28, 94, 50, 10);
    fill_inked(cr, rgb(0xffc21a));
    for (int i = 0; i < 4; ++i) {
        // A step of 17 leaves gaps of 4 between windows 13 wide; the last ends at x 24, short of
        // the taller pane at 30.
        rounded_rect(cr, -40 + i * 17, -20, 13, 14, 3);
        fill_inked(cr, rgb(0xbfeaff));
    }
    rounded_rect(cr, 30, -20, 12, 20, 3);
    fill_inked(cr, rgb(0xbfeaff));
    cairo_move_to(cr, -47, 6);
    cairo_line_to(cr, 47, 6);
    stroke_inked(cr, 1.0);
    circle(cr, 44, 12, 3);
    fill_flat(cr, rgb(0xff6b35));
    for (double x : {-26.0, 26.0}) {
        circle(cr, x, 22, 10);
        fill_inked(cr, rgb(0x3d3d4e));
        circle(cr, x, 22, 4);
        fill_flat(cr, rgb(0xd5dbe4));
    }
}

void school(cairo_t* cr) {
    cairo_move_to(cr, 0, -30);
    cairo_line_to(cr, 0, -50);
    stroke_inked(cr, 1.0);
    polygon(cr, {{0, -50}, {16, -45}, {0, -40}});
    fill_inked(cr, rgb(0x3fa7f5));
    cairo_rectangle(cr, -42, -8, 84, 54);
    fill_inked(cr, rgb(0xe4572e));
    polygon(cr, {{-48, -6}, {0, -32}, {48, -6}});
    fill_inked(cr, rgb(0xffd23f));
    circle(cr, 0, -14, 6);
    fill_inked(cr, kWhite);
    rounded_rect(cr, -9, 24, 18, 22, 4);
    fill_inked(cr, rgb(0x9c6b3f));
    for (double x : {-34.0, 20.0})
        for (double y : {2.0, 24.0}) {
            cairo_rectangle(cr, x, y, 14, 13);
            fill_inked(cr, rgb(0xbfeaff));
        }
}

void note(cairo_t* cr, Color body) {
    cairo_move_to(cr, 10, 26);
    cairo_line_to(cr, 10, -36);
    cairo_curve_to(cr, 22, -26, 30, -18, 22, -2);
    tube_inked(cr, body, 6);
    cairo_save(cr);
    cairo_translate(cr, -2, 28);
    cairo_rotate(cr, -0.45);
    ellipse(cr, 0, 0, 14, 10);
    // The path is not part of the saved state and its points are already transformed, so the
    // ellipse stays tilted after the restore.
    cairo_restore(cr);
    fill_inked(cr, body);
}

void puzzle_piece(cairo_t* cr, Color body) {
    // Knob scale maps the 235-pixel cell onto a 60-unit square.
    constexpr double k = 60.0 / 235.0, h = 30.0;
    cairo_move_to(cr, -h, -h);
    // The outline runs clockwise, each edge starting where the last one ended. The direction
    // arguments point out of the square at the top and right but into it at the left, giving two
    // tabs and one socket; the bottom is straight.
    edge_with_knob(cr, h, -h, 0, -h, 0, -1, k);
    edge_with_knob(cr, h, h, h, 0, 1, 0, k);
    cairo_line_to(cr, -h, h);
    edge_with_knob(cr, -h, -h, -h, 0, 1, 0, k);
    cairo_close_path(cr);
    fill_inked(cr, body);
}

}  // namespace art
