// The colours game's pictures: the jungle, the chameleon (a body to tint and a face drawn over
// it), its branch, the balls, the sparkles of a colour change and the life bar.
#include <cmath>
#include <filesystem>
#include <string>

#include "art/canvas.h"
#include "games/colors/colors_art.h"
#include "recipe/recipe.h"

namespace {

using namespace art;
namespace colors_art = games::colors_art;

// Light greys only: the sprite's tint gives the colour, the greys its shading.
const Color kSkin = rgb(0xf2f2f2), kSkinShade = rgb(0xc4c4c4), kSkinLight = rgb(0xffffff);

// Drawn along the x axis from its stem at the origin, then moved and turned by the transform,
// which the restore undoes. The curves reach only three quarters of their control points' height,
// so a width of 34 bulges 25.5 to each side. The caller sets the ink width, which the vein
// follows.
void leaf(cairo_t* cr, double x, double y, double length, double width, double turn, Color c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -width, length * 0.75, -width, length, 0);
    cairo_curve_to(cr, length * 0.75, width, length * 0.3, width, 0, 0);
    cairo_close_path(cr);
    fill_inked(cr, c);
    cairo_move_to(cr, length * 0.08, 0);
    cairo_line_to(cr, length * 0.85, 0);
    stroke_color(cr, rgb(0xffffff, 0.45), ink_width() * 0.7);
    cairo_restore(cr);
}

void background(cairo_t* cr, int w, int h) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.72, 0.93, 0.98);
    cairo_pattern_add_color_stop_rgb(sky, 0.7, 0.95, 0.98, 0.88);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.99, 0.96, 0.8);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);

    // Far jungle: soft rounded treetops along the bottom, no outlines.
    auto canopy = [&](double base, double r, double step, double phase, Color c) {
        // Circles start and end beyond the edges so that no gap shows there. The sine lifts each
        // centre by 0 to 0.8 r above the base: up to 56 for r = 70. One fill then covers the
        // circles and the rectangle below them as a single shape.
        for (double x = -r; x < w + r; x += step)
            circle(cr, x, base - r * 0.4 * (1 + std::sin(phase + x / 90)), r);
        cairo_rectangle(cr, 0, base, w, h - base);
        fill_flat(cr, c);
    };
    // Back to front: each later row is lower and darker, and covers the foot of the one before.
    canopy(h * 0.74, 70, 95, 0.3, rgb(0xc9ecb0));
    canopy(h * 0.86, 60, 80, 2.1, rgb(0xa9de8c));
    canopy(h * 0.95, 50, 70, 4.0, rgb(0x8fd173));

    // Leaves hanging from the top corners frame the sky where the balls fly.
    set_ink_width(5);
    const Color greens[] = {rgb(0x4cb944), rgb(0x67c94f), rgb(0x3fa63a)};
    // From the top leaf to the lowest, y goes from -20 to 220, the length from 150 to 102 and the
    // turn from 0.25 to 1.1 radians. Taking the turn from kPi mirrors the leaf for the right edge.
    for (int i = 0; i < 7; ++i) {
        const double t = i / 6.0;
        leaf(cr, -10, -20 + 40 * i, 150 - 8 * i, 34, 0.25 + 0.85 * t, greens[i % 3]);
        leaf(cr, w + 10, -20 + 40 * i, 150 - 8 * i, 34, kPi - 0.25 - 0.85 * t, greens[(i + 1) % 3]);
    }
    // A few flowers in the far bushes.
    const double flowers[][2] = {{0.55, 0.83}, {0.72, 0.9}, {0.9, 0.8}, {0.38, 0.92}};
    for (const auto& f : flowers) {
        const double x = f[0] * w, y = f[1] * h;
        // Petals stand 72 degrees apart, 11 from the middle. Their centres are about 13 apart and
        // their radius is 8, so they overlap and can share one outline.
        for (int p = 0; p < 5; ++p) {
            const double a = p * 2 * kPi / 5;
            circle(cr, x + 11 * std::cos(a), y + 11 * std::sin(a), 8);
        }
        fill_union_inked(cr, rgb(0xff8fb1));
        circle(cr, x, y, 6);
        fill_inked(cr, rgb(0xffd23f));
    }
}

// Everything scales with px. The radius of 0.44 leaves 6% of the picture free on each side for the
// outline. The shading is pure grey, with its bright spot moved up and left of the centre.
void ball(cairo_t* cr, int px) {
    const double c = px / 2.0, r = px * 0.44;
    set_ink_width(px * 0.045);
    cairo_pattern_t* shade =
        cairo_pattern_create_radial(c - r * 0.35, c - r * 0.35, r * 0.1, c, c, r * 1.05);
    cairo_pattern_add_color_stop_rgb(shade, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(shade, 0.6, 0.93, 0.93, 0.93);
    cairo_pattern_add_color_stop_rgb(shade, 1, 0.72, 0.72, 0.72);
    circle(cr, c, c, r);
    cairo_set_source(cr, shade);
    // Keeps the path, which the outline after it still needs.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    stroke_inked(cr);
    ellipse(cr, c - r * 0.38, c - r * 0.42, r * 0.22, r * 0.15);
    fill_flat(cr, rgb(0xffffff, 0.9));
}

// The chameleon, facing right, in the 640 x 480 frame; tinted as a whole.
void chameleon_body(cairo_t* cr) {
    // Painted from back to front: the tail and legs start inside the body's outline, so the body
    // drawn over them hides the joins. The coordinates are fixed and do not follow the picture's
    // size.
    set_ink_width(9);
    // Tail: a thick curl under the branch.
    cairo_move_to(cr, 190, 300);
    cairo_curve_to(cr, 110, 300, 60, 340, 70, 395);
    cairo_curve_to(cr, 80, 450, 165, 450, 170, 400);
    cairo_curve_to(cr, 174, 365, 125, 360, 122, 392);
    tube_inked(cr, kSkin, 34);
    // Legs gripping the branch.
    for (auto [x, to] : {std::pair{250.0, 236.0}, std::pair{420.0, 430.0}}) {
        cairo_move_to(cr, x, 330);
        cairo_line_to(cr, to, 420);
        tube_inked(cr, kSkin, 30);
        // The step of 2 skips 0, which gives one toe on each side of the foot.
        for (int toe = -1; toe <= 1; toe += 2) {
            circle(cr, to + toe * 13, 428, 13);
            fill_inked(cr, kSkin);
        }
    }
    // Body and head in one outline.
    cairo_move_to(cr, 160, 300);
    // Runs from the tail's root along the back, over the head, down the snout and back along the
    // throat and belly.
    cairo_curve_to(cr, 150, 200, 250, 150, 350, 160);
    cairo_curve_to(cr, 400, 110, 520, 110, 570, 180);
    cairo_curve_to(cr, 600, 220, 600, 270, 570, 300);
    cairo_curve_to(cr, 520, 340, 470, 350, 420, 352);
    cairo_curve_to(cr, 330, 370, 200, 370, 160, 300);
    cairo_close_path(cr);
    fill_inked(cr, kSkin);
    // Belly, a lighter band.
    cairo_move_to(cr, 185, 318);
    // Both curves share their end points and the first hangs lower, which leaves a thin crescent.
    cairo_curve_to(cr, 250, 360, 360, 358, 430, 340);
    cairo_curve_to(cr, 360, 345, 250, 340, 185, 318);
    cairo_close_path(cr);
    fill_flat(cr, kSkinLight);
    // Crest along the back.
    for (int i = 0; i < 6; ++i) {
        // The sine raises the middle spikes by up to about 10, so that the crest follows the arch
        // of the back.
        const double x = 200 + i * 34, y = 176 - 10 * std::sin(i * 0.6);
        polygon(cr, {{x - 14, y + 6}, {x, y - 16}, {x + 14, y + 4}});
        fill_inked(cr, kSkinShade);
    }
    // Spots.
    const double spots[][3] = {{230, 250, 20}, {290, 220, 15}, {320, 280, 22}, {380, 230, 14},
                               {260, 305, 12}, {370, 305, 13}, {200, 270, 10}};
    for (const auto& s : spots) {
        circle(cr, s[0], s[1], s[2]);
        fill_flat(cr, kSkinShade);
    }
    // The eye's turret.
    circle(cr, 478, 196, 56);
    fill_inked(cr, kSkin);
    // Rings of radius 50 and 34 around the turret's centre. The eye in chameleon_face lies over
    // them around (482, 194), so moving the turret means moving the eye as well.
    for (double r : {40.0, 24.0}) {
        circle(cr, 478, 196, r + 10);
        stroke_color(cr, kSkinShade, 5);
    }
}

// What keeps its own colours over the tint: eye, smile, cheek.
void chameleon_face(cairo_t* cr) {
    set_ink_width(9);
    circle(cr, 482, 194, 32);
    fill_inked(cr, kWhite);
    // The pupil sits 10 to the right of the eye's centre, so the chameleon looks the way it faces.
    circle(cr, 492, 196, 17);
    fill_flat(cr, kInk);
    circle(cr, 498, 188, 6);
    fill_flat(cr, kWhite);
    // A wide smile up to the mouth's corner.
    cairo_move_to(cr, 585, 250);
    cairo_curve_to(cr, 560, 272, 520, 276, 490, 262);
    stroke_inked(cr, 0.9);
    ellipse(cr, 505, 285, 20, 12);
    fill_flat(cr, rgb(0xff6f91, 0.55));
    circle(cr, 575, 214, 4);
    fill_flat(cr, kInk);
}

void branch(cairo_t* cr, int w, int h) {
    set_ink_width(7);
    const double y = h * 0.55;
    // Starts 20 outside the picture, so the branch seems to come in from the left. The right end
    // stops 130 short of the edge, which leaves room for the leaf of 90 there.
    cairo_move_to(cr, -20, y + 6);
    cairo_curve_to(cr, w * 0.3, y - 8, w * 0.7, y + 10, w - 130, y);
    tube_inked(cr, rgb(0x9c6b3f), 34);
    cairo_move_to(cr, w * 0.62, y + 4);
    cairo_curve_to(cr, w * 0.68, y - 30, w * 0.74, y - 40, w * 0.8, y - 44);
    tube_inked(cr, rgb(0x9c6b3f), 14);
    // The first two leaves grow from the ends of the twig and the branch, and are drawn later to
    // cover them.
    leaf(cr, w * 0.8, y - 44, 90, 22, -0.4, rgb(0x4cb944));
    leaf(cr, w - 132, y, 90, 22, 0.2, rgb(0x67c94f));
    leaf(cr, w * 0.35, y + 6, 70, 18, 2.4, rgb(0x3fa63a));
    for (double x : {w * 0.2, w * 0.5, w * 0.85}) {
        cairo_move_to(cr, x, y - 6);
        cairo_line_to(cr, x + 30, y - 2);
        stroke_color(cr, rgb(0x7a5230), 4);
    }
}

void glow(cairo_t* cr, int px) {
    const double c = px / 2.0;
    cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, c);
    // The opacity falls to 0 exactly at the circle's rim, so the glow has no visible edge.
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(glow, 0.55, 1, 0.98, 0.8, 0.5);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
    circle(cr, c, c, c);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

// A big star of the glow's, upright in the middle.
void sparkle_star(cairo_t* cr, int colour) {
    const Color colours[colors_art::kStarColours] = {rgb(0xff5252), rgb(0xffd23f), rgb(0x4cd27a),
                                                     rgb(0x3fa7f5), rgb(0xb36bff)};
    set_ink_width(4);
    const double c = colors_art::kStarPixels / 2.0, size = colors_art::kBigStar;
    star(cr, c, c, size, size * 0.45, 5, 0);
    // colour counts from 1 to kStarColours, as in the loop of make_pictures; 0 would read before
    // the array.
    fill_inked(cr, colours[colour - 1]);
}

void pill(cairo_t* cr, double x, double y, double w, double h) {
    // A corner radius of half the height makes the ends full half circles.
    rounded_rect(cr, x, y, w, h, h / 2);
}

void life_frame(cairo_t* cr, int w, int h) {
    set_ink_width(6);
    // The inset of 4 keeps the outline, 6 wide and centred on the edge, inside the picture.
    pill(cr, 4, 4, w - 8, h - 8);
    fill_inked(cr, kWhite);
    pill(cr, 12, 12, w - 24, h - 24);
    fill_flat(cr, rgb(0xe6e1f0));
}

// A rainbow, left to right, with a shine along its top.
void life_fill(cairo_t* cr, int w, int h) {
    cairo_pattern_t* rainbow = cairo_pattern_create_linear(0, 0, w, 0);
    const unsigned stops[] = {0xff5252, 0xffa53d, 0xffd23f, 0x6ad65a, 0x3fa7f5, 0xb36bff};
    // Six stops need five steps: they fall at 0, 0.2, 0.4, 0.6, 0.8 and 1.
    for (int i = 0; i < 6; ++i) {
        const Color c = rgb(stops[i]);
        cairo_pattern_add_color_stop_rgb(rainbow, i / 5.0, c.r, c.g, c.b);
    }
    pill(cr, 0, 0, w, h);
    cairo_set_source(cr, rainbow);
    cairo_fill(cr);
    cairo_pattern_destroy(rainbow);
    // For a height of 50 the shine starts 15 in from each end, 7 down, and is 13 tall.
    pill(cr, h * 0.3, h * 0.14, w - h * 0.6, h * 0.26);
    fill_flat(cr, rgb(0xffffff, 0.45));
}

void heart(cairo_t* cr, int px) {
    set_ink_width(px * 0.06);
    // The box puts the origin at the picture's centre, so the right half is the left one with the
    // sign of x changed. The path starts at the lower tip and meets the notch at (0, -24).
    in_box(cr, px / 2.0, px / 2.0, px, [&] {
        cairo_move_to(cr, 0, 38);
        cairo_curve_to(cr, -30, 18, -44, 0, -44, -16);
        cairo_curve_to(cr, -44, -36, -18, -44, 0, -24);
        cairo_curve_to(cr, 18, -44, 44, -36, 44, -16);
        cairo_curve_to(cr, 44, 0, 30, 18, 0, 38);
        cairo_close_path(cr);
        fill_inked(cr, rgb(0xff4d6d));
        ellipse(cr, -22, -20, 9, 6);
        fill_flat(cr, rgb(0xffffff, 0.7));
    });
}

bool make_pictures(const recipe::Context& context) {
    namespace a = colors_art;
    // The &= always evaluates its right side, so a picture that fails does not stop the later
    // ones, yet the result is then false.
    bool ok = true;
    ok &= render(a::kBackgroundWidth, a::kBackgroundHeight, recipe::png(context, a::kBackground),
                 [](cairo_t* cr) { background(cr, a::kBackgroundWidth, a::kBackgroundHeight); });
    ok &= render(a::kBallPixels, a::kBallPixels, recipe::png(context, a::kBall),
                 [](cairo_t* cr) { ball(cr, a::kBallPixels); });
    ok &= render(a::kChameleonWidth, a::kChameleonHeight, recipe::png(context, a::kChameleonBody),
                 chameleon_body);
    ok &= render(a::kFaceWidth, a::kFaceHeight, recipe::png(context, a::kChameleonFace),
                 [](cairo_t* cr) {
                     // The face is drawn in the body's coordinates, and this shift cuts out its
                     // part of the frame. To line up, the picture must be shown at (kFaceLeft,
                     // kFaceTop) of the body.
                     cairo_translate(cr, -a::kFaceLeft, -a::kFaceTop);
                     chameleon_face(cr);
                 });
    ok &= render(a::kBranchWidth, a::kBranchHeight, recipe::png(context, a::kBranch),
                 [](cairo_t* cr) { branch(cr, a::kBranchWidth, a::kBranchHeight); });
    ok &= render(a::kSparklesPixels, a::kSparklesPixels, recipe::png(context, a::kSparkles),
                 [](cairo_t* cr) { glow(cr, a::kSparklesPixels); });
    for (int k = 1; k <= a::kStarColours; ++k)
        ok &= render(a::kStarPixels, a::kStarPixels, recipe::png(context, a::sparkleStar(k)),
                     [k](cairo_t* cr) { sparkle_star(cr, k); });
    ok &= render(a::kLifeWidth, a::kLifeHeight, recipe::png(context, a::kLifeFrame),
                 [](cairo_t* cr) { life_frame(cr, a::kLifeWidth, a::kLifeHeight); });
    ok &= render(a::kLifeWidth, a::kLifeHeight, recipe::png(context, a::kLifeFill),
                 [](cairo_t* cr) { life_fill(cr, a::kLifeWidth, a::kLifeHeight); });
    ok &= render(a::kHeartPixels, a::kHeartPixels, recipe::png(context, a::kHeart),
                 [](cairo_t* cr) { heart(cr, a::kHeartPixels); });
    return ok;
}

// Constructed at program start, it ties the recipe's name to the function that makes the pictures.
const recipe::Recipe kPictures("colours pictures", make_pictures);

}  // namespace
