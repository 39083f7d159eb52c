// Shapes game pictures: thirty shapes on clear ground (the game shows each one also as a black
// silhouette, so every outline differs), the card they sit on and the stars.
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>

#include "art/canvas.h"
#include "art/motifs.h"
#include "games/cards/shapes_art.h"
#include "recipe/recipe.h"

namespace {

using namespace art;
namespace shapes_art = games::shapes_art;
constexpr int kPixels = shapes_art::kPicturePixels;

// Two shiny eyes, a smile and rosy cheeks around (x, y).
void face(cairo_t* cr, double x, double y, double s = 1) {
    // One eye and one cheek are drawn left of the middle and mirrored gives the other side, so
    // both glints sit towards the nose.
    mirrored(cr, [&] {
        circle(cr, -x - 9 * s, y - 4 * s, 4.5 * s);
        fill_flat(cr, kInk);
        circle(cr, -x - 7.7 * s, y - 5.6 * s, 1.6 * s);
        fill_flat(cr, kWhite);
        ellipse(cr, -x - 17 * s, y + 5 * s, 4.5 * s, 3 * s);
        fill_flat(cr, rgb(0xff4f79, 0.45));
    });
    cairo_move_to(cr, x - 7 * s, y + 4 * s);
    cairo_curve_to(cr, x - 4 * s, y + 11 * s, x + 4 * s, y + 11 * s, x + 7 * s, y + 4 * s);
    stroke_inked(cr, 0.8);
}

void shine(cairo_t* cr, double x, double y, double rx, double ry) {
    ellipse(cr, x, y, rx, ry);
    fill_flat(cr, rgb(0xffffff, 0.5));
}

void round_shape(cairo_t* cr) {
    circle(cr, 0, 0, 45);
    fill_inked(cr, rgb(0xff5a5a));
    shine(cr, -24, -20, 6, 10);
    face(cr, 0, 4);
}

void square(cairo_t* cr) {
    rounded_rect(cr, -42, -42, 84, 84, 10);
    fill_inked(cr, rgb(0x4d8ff0));
    face(cr, 0, 2);
}

void triangle(cairo_t* cr) {
    polygon(cr, {{0, -46}, {48, 40}, {-48, 40}});
    fill_inked(cr, rgb(0x4cd27a));
    // The face sits low, where the triangle is wide enough: at y = 18 it is about 71 across,
    // against 51 at y = 0.
    face(cr, 0, 18, 0.9);
}

void star_shape(cairo_t* cr) {
    star(cr, 0, 5, 50, 21);
    fill_inked(cr, rgb(0xffd23f));
    face(cr, 0, 8, 0.8);
}

// Lays the path only, from the bottom tip up the left lobe to the notch at (0, -26), then down the
// right. The right half repeats the left half's points in reverse with x negated, so change both
// together.
void heart_path(cairo_t* cr) {
    cairo_move_to(cr, 0, 42);
    cairo_curve_to(cr, -34, 20, -48, 2, -48, -16);
    cairo_curve_to(cr, -48, -34, -34, -44, -22, -44);
    cairo_curve_to(cr, -10, -44, -3, -36, 0, -26);
    cairo_curve_to(cr, 3, -36, 10, -44, 22, -44);
    cairo_curve_to(cr, 34, -44, 48, -34, 48, -16);
    cairo_curve_to(cr, 48, 2, 34, 20, 0, 42);
    cairo_close_path(cr);
}

void heart(cairo_t* cr) {
    heart_path(cr);
    fill_inked(cr, rgb(0xff6fb5));
    face(cr, 0, -4);
}

// A crescent: the circle (0, 0, r) less the circle around `bite` of radius `cut`.
void moon(cairo_t* cr) {
    constexpr double r = 46, cut = 38, bx = 20, by = -14;
    // The bite's centre is about 24.4 away, up and to the right at -35 degrees, since y grows
    // downwards. The circles must cross, which needs d between r - cut = 8 and r + cut = 84;
    // otherwise acos gets a value outside -1 to 1 and returns NaN.
    const double d = std::hypot(bx, by), toBite = std::atan2(by, bx);
    // Where the two circles cross, as angles around each centre.
    const double a = std::acos((r * r + d * d - cut * cut) / (2 * r * d));
    const double b = std::acos((cut * cut + d * d - r * r) / (2 * cut * d));
    cairo_new_sub_path(cr);
    // The outer edge runs from about 21 degrees to 269, the long way round the left side; adding a
    // full turn keeps the end above the start.
    cairo_arc(cr, 0, 0, r, toBite + a, toBite - a + 2 * kPi);
    // The bite's edge starts where the outer arc stopped, near (0, -46), and runs backwards
    // through the left side of its circle to the first crossing near (43, 16), which makes the
    // inner edge curve inwards.
    cairo_arc_negative(cr, bx, by, cut, toBite + kPi + b, toBite + kPi - b);
    cairo_close_path(cr);
    fill_inked(cr, rgb(0xffb84d));
    // A sleepy face in the crescent's thick part.
    cairo_move_to(cr, -34, 2);
    cairo_curve_to(cr, -31, 6, -26, 6, -23, 2);
    stroke_inked(cr, 0.8);
    cairo_move_to(cr, -30, 16);
    cairo_curve_to(cr, -26, 22, -19, 22, -15, 17);
    stroke_inked(cr, 0.8);
    ellipse(cr, -36, 14, 4, 2.8);
    fill_flat(cr, rgb(0xff4f79, 0.45));
}

void diamond(cairo_t* cr) {
    polygon(cr, {{0, -48}, {40, 0}, {0, 48}, {-40, 0}});
    fill_inked(cr, rgb(0x9b5de5));
    face(cr, 0, 2, 0.9);
}

void cross(cairo_t* cr) {
    constexpr double w = 17, l = 46;
    polygon(cr, {{-w, -l},
                 {w, -l},
                 {w, -w},
                 {l, -w},
                 {l, w},
                 {w, w},
                 {w, l},
                 {-w, l},
                 {-w, w},
                 {-l, w},
                 {-l, -w},
                 {-w, -w}});
    fill_inked(cr, rgb(0xff8c42));
    face(cr, 0, 0, 0.8);
}

void arrow(cairo_t* cr) {
    polygon(cr, {{-46, -14}, {4, -14}, {4, -36}, {48, 0}, {4, 36}, {4, 14}, {-46, 14}});
    fill_inked(cr, rgb(0x2ec4b6));
}

void drop(cairo_t* cr) {
    cairo_move_to(cr, 0, -48);
    cairo_curve_to(cr, 12, -30, 34, -10, 34, 14);
    // From 0 to pi cairo goes through the bottom, because y grows downwards, so the arc joins (34,
    // 14) to (-34, 14) by way of (0, 48).
    cairo_arc(cr, 0, 14, 34, 0, kPi);
    cairo_curve_to(cr, -34, -10, -12, -30, 0, -48);
    cairo_close_path(cr);
    fill_inked(cr, rgb(0x3fb8f5));
    shine(cr, -16, 0, 4, 8);
    face(cr, 0, 18, 0.9);
}

void bell(cairo_t* cr) {
    circle(cr, 0, 40, 9);
    fill_inked(cr, rgb(0xd99a1e));
    circle(cr, 0, -42, 6);
    fill_inked(cr, rgb(0xffc233));
    cairo_move_to(cr, -8, -37);
    cairo_curve_to(cr, -30, -34, -32, -10, -34, 6);
    cairo_curve_to(cr, -36, 20, -46, 24, -46, 30);
    cairo_line_to(cr, 46, 30);
    cairo_curve_to(cr, 46, 24, 36, 20, 34, 6);
    cairo_curve_to(cr, 32, -10, 30, -34, 8, -37);
    cairo_close_path(cr);
    fill_inked(cr, rgb(0xffc233));
    shine(cr, -16, -14, 4, 10);
}

void umbrella(cairo_t* cr) {
    cairo_move_to(cr, 0, -4);
    cairo_line_to(cr, 0, 34);
    cairo_curve_to(cr, 0, 46, -16, 46, -16, 36);
    tube_inked(cr, rgb(0x7a4a24), 6);
    cairo_move_to(cr, -48, 0);
    cairo_curve_to(cr, -48, -28, -26, -46, 0, -46);
    cairo_curve_to(cr, 26, -46, 48, -28, 48, 0);
    constexpr int kBumps = 4;
    constexpr double step = 96.0 / kBumps;
    for (int i = 0; i < kBumps; ++i) {
        // The lower edge runs right to left in steps of 24: the first bump goes from 48 to 24 and
        // the last ends at -48, where the path began. The control points at y = -9 arch each bump
        // upwards.
        const double x0 = 48 - i * step;
        cairo_curve_to(cr, x0 - step * 0.2, -9, x0 - step * 0.8, -9, x0 - step, 0);
    }
    cairo_close_path(cr);
    fill_inked(cr, rgb(0xe84a5f));
}

void leaf(cairo_t* cr) {
    // The stem comes before the blade and the vein after it: the blade covers the stem's inner end
    // and would cover the vein too.
    cairo_move_to(cr, -30, 30);
    cairo_line_to(cr, -44, 44);
    tube_inked(cr, rgb(0x3f8f2a), 5);
    cairo_move_to(cr, -32, 32);
    cairo_curve_to(cr, -44, -6, -14, -40, 44, -44);
    cairo_curve_to(cr, 40, 14, 6, 44, -32, 32);
    cairo_close_path(cr);
    fill_inked(cr, rgb(0x5cc93b));
    cairo_move_to(cr, -26, 26);
    cairo_curve_to(cr, -4, 4, 14, -16, 34, -34);
    stroke_color(cr, rgb(0x3f8f2a), 4);
}

void cup(cairo_t* cr) {
    // The new sub-path keeps cairo from drawing a line to the arc from an earlier point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 26, 4, 15, -kPi / 2, kPi / 2);
    tube_inked(cr, rgb(0xff7f50), 8);
    rounded_rect(cr, -38, -30, 62, 70, 12);
    fill_inked(cr, rgb(0xff7f50));
    circle(cr, -7, 4, 11);
    fill_inked(cr, kWhite);
    circle(cr, -7, 4, 5);
    fill_flat(cr, rgb(0xff6fb5));
}

void boat(cairo_t* cr) {
    // The mast runs down to y = 20 and the hull, drawn last, starts at 18, so the mast's foot is
    // hidden.
    cairo_move_to(cr, 0, 20);
    cairo_line_to(cr, 0, -46);
    tube_inked(cr, rgb(0x7a4a24), 4);
    polygon(cr, {{5, -42}, {42, 12}, {5, 12}});
    fill_inked(cr, kWhite);
    polygon(cr, {{-5, -30}, {-34, 12}, {-5, 12}});
    fill_inked(cr, rgb(0xffd23f));
    polygon(cr, {{-48, 18}, {48, 18}, {32, 42}, {-32, 42}});
    fill_inked(cr, rgb(0xe84a5f));
}

void lightning(cairo_t* cr) {
    polygon(cr, {{14, -48}, {-28, 6}, {-3, 6}, {-14, 48}, {30, -10}, {5, -10}, {22, -48}});
    fill_inked(cr, rgb(0xffe14d));
}

void key(cairo_t* cr) {
    circle(cr, -26, 0, 22);
    cairo_rectangle(cr, -8, -7, 56, 14);
    cairo_rectangle(cr, 24, 0, 9, 22);
    cairo_rectangle(cr, 39, 0, 9, 16);
    // The pieces overlap, so they are inked as one union; inked one by one, their outlines would
    // cross the key.
    fill_union_inked(cr, rgb(0xf7b32b));
    // The bow's hole is open, so the silhouette shows it too.
    circle(cr, -26, 0, 9);
    cairo_save(cr);
    // CLEAR erases to transparent whatever the colour. The restore has to precede stroke_inked, or
    // the rim would be erased instead of drawn.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    stroke_inked(cr);
}

void crown(cairo_t* cr) {
    polygon(cr, {{-46, 32}, {-46, -22}, {-23, 2}, {0, -36}, {23, 2}, {46, -22}, {46, 32}});
    fill_inked(cr, rgb(0xffd23f));
    for (auto [x, y] : {std::array<double, 2>{-46, -26}, {0, -40}, {46, -26}}) {
        circle(cr, x, y, 6);
        fill_inked(cr, rgb(0xe84a5f));
    }
    circle(cr, 0, 16, 7);
    fill_inked(cr, rgb(0x3fb8f5));
}

void ice_cream(cairo_t* cr) {
    polygon(cr, {{-26, 2}, {26, 2}, {0, 48}});
    fill_inked(cr, rgb(0xf4b860));
    circle(cr, 0, -8, 25);
    fill_inked(cr, rgb(0xff8fab));
    circle(cr, 0, -32, 18);
    fill_inked(cr, rgb(0x7ee0b5));
    shine(cr, -10, -36, 3, 5);
}

// Works in pixels, unlike the shapes: render calls it directly, without picture's box, so it sets
// its own ink width.
void card(cairo_t* cr) {
    set_ink_width(7);
    rounded_rect(cr, 8, 8, kPixels - 16, kPixels - 16, 34);
    fill_inked(cr, kWhite);
}

void lit_star(cairo_t* cr) {
    star(cr, 0, 4, 48, 21);
    fill_inked(cr, rgb(0xffd23f));
    shine(cr, -10, -12, 4, 7);
}

// Uses the same star numbers as lit_star, so the two pictures line up when one replaces the other;
// keep them equal.
void unlit_star(cairo_t* cr) {
    star(cr, 0, 4, 48, 21);
    set_color(cr, rgb(0xffffff, 0.8));
    cairo_fill_preserve(cr);
    stroke_color(cr, rgb(0x3b2f4f, 0.5), ink_width());
}

bool picture(const std::filesystem::path& file, const std::function<void(cairo_t*)>& draw) {
    return render(kPixels, kPixels, file, [&](cairo_t* cr) {
        set_ink_width(7);
        // Shapes draw around (0, 0); in_box puts that point at the canvas centre, and the smaller
        // box leaves 12 pixels free on each side.
        in_box(cr, kPixels / 2.0, kPixels / 2.0, kPixels - 24, [&] { draw(cr); });
    });
}

bool make_pictures(const recipe::Context& context) {
    // Position decides the file: entry 0 is picture 1, so moving an entry changes which number
    // shows which shape.
    const std::array<std::function<void(cairo_t*)>, shapes_art::kShapes> kShapes = {
        round_shape,
        square,
        triangle,
        star_shape,
        heart,
        moon,
        house,
        [](cairo_t* cr) { fish(cr, rgb(0xff9f1c)); },
        diamond,
        cross,
        arrow,
        drop,
        cloud,
        [](cairo_t* cr) { flower(cr, rgb(0xf15bb5)); },
        tree,
        apple,
        [](cairo_t* cr) { car(cr, rgb(0x4d8ff0)); },
        sun,
        bell,
        umbrella,
        butterfly,
        leaf,
        cup,
        boat,
        lightning,
        key,
        crown,
        ice_cream,
        rocket,
        cat,
    };
    // The &= below does not short-circuit, so a failed file makes the result false but the rest
    // are still drawn.
    bool ok = true;
    for (int n = 1; n <= shapes_art::kShapes; ++n)
        ok &= picture(recipe::png(context, shapes_art::picture(n)), kShapes[n - 1]);
    ok &= render(kPixels, kPixels, recipe::png(context, shapes_art::kCard), card);
    ok &= picture(recipe::png(context, shapes_art::kStar), lit_star);
    ok &= picture(recipe::png(context, shapes_art::kStarOff), unlit_star);
    return ok;
}

const recipe::Recipe kPictures("shape pictures", make_pictures);

}  // namespace
