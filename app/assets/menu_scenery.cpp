// The menu's background landscape and the app icon.
#include <array>
#include <cmath>

#include "app/assets/menu_pictures.h"
#include "art/canvas.h"

namespace menu {

namespace {

using namespace art;

// Soft, outline-free clouds so the buttons over them stay the brightest thing.
void soft_cloud(cairo_t* cr, double x, double y, double s) {
    // All four shapes go into one path and are filled once. Filled one by one, the 0.92 opacity
    // would show denser patches where they overlap.
    circle(cr, x - 60 * s, y + 6 * s, 40 * s);
    circle(cr, x, y - 12 * s, 62 * s);
    circle(cr, x + 58 * s, y + 4 * s, 44 * s);
    rounded_rect(cr, x - 100 * s, y + 2 * s, 200 * s, 50 * s, 25 * s);
    fill_flat(cr, rgb(0xffffff, 0.92));
}

// Builds one closed shape from the bottom left corner, along 97 crest points, to the bottom right.
// Since y grows downwards, a positive sine raises the crest. `waves` counts half waves across the
// width, so 2.2 gives 1.1 full ones. With a height of 1000, the first hill has base 700 and starts
// at 700 - 70 * sin(0.4), about 673.
void hill(cairo_t* cr, double width, double height, double base, double amp, double phase,
          double waves, Color colour) {
    cairo_move_to(cr, 0, height);
    for (int i = 0; i <= 96; ++i) {
        double x = width * i / 96.0;
        cairo_line_to(cr, x, base - amp * std::sin(phase + waves * kPi * x / width));
    }
    cairo_line_to(cr, width, height);
    cairo_close_path(cr);
    fill_flat(cr, colour);
}

// Draws around the origin in its own small units, so the caller must place and scale it. The ears
// come first because the head has to cover their lower ends.
void kangaroo_head(cairo_t* cr) {
    const Color fur = rgb(0xe39a57), inner = rgb(0xffb8b0), cream = rgb(0xffe6c4);
    mirrored(cr, [&] {
        // Tall pointed ears say kangaroo rather than bunny.
        cairo_save(cr);
        // Moved first and then turned, so the ear tilts about its own centre, its top leaning
        // outwards. Its lower tip lands near (-13, -6), well inside the head.
        cairo_translate(cr, -22, -28);
        cairo_rotate(cr, -0.38);
        auto ear = [&](double w, double h) {
            cairo_move_to(cr, 0, -h);
            // `w` places the control points, not the edge: the curve reaches 0.75 of it, so a `w`
            // of 15 gives about 11 on each side.
            cairo_curve_to(cr, w, -h * 0.5, w, h * 0.6, 0, h);
            cairo_curve_to(cr, -w, h * 0.6, -w, -h * 0.5, 0, -h);
            cairo_close_path(cr);
        };
        ear(15, 24);
        fill_inked(cr, fur);
        cairo_translate(cr, 0, 4);
        ear(7, 15);
        fill_flat(cr, inner);
        cairo_restore(cr);
    });
    // Head and muzzle are inked as one union, so no outline crosses the face where they overlap.
    ellipse(cr, 0, 4, 30, 27);
    ellipse(cr, 0, 20, 20, 17);
    fill_union_inked(cr, fur);
    ellipse(cr, 0, 22, 15, 12);
    fill_flat(cr, cream);
    mirrored(cr, [&] {
        circle(cr, -13, -2, 6.5);
        fill_flat(cr, kInk);
        circle(cr, -11, -4.5, 2.2);
        fill_flat(cr, kWhite);
        circle(cr, -22, 12, 5);
        fill_flat(cr, rgb(0xff7a5c, 0.5));
    });
    ellipse(cr, 0, 14, 7, 5);
    fill_flat(cr, kInk);
    // Angles run clockwise on screen, so going from 0.5 to pi - 0.5 passes through the bottom and
    // makes a smile.
    cairo_arc(cr, 0, 19, 8, 0.5, kPi - 0.5);
    stroke_inked(cr, 0.8);
}

}  // namespace

// Paints from back to front. The hills follow `width` and `height`, but the sun, clouds and
// flowers sit at fixed pixels and must be moved by hand if the canvas size changes.
void background(cairo_t* cr, int width, int height) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.55, 0.82, 1.0);
    cairo_pattern_add_color_stop_rgb(sky, 0.75, 0.86, 0.95, 1.0);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    // Drops only this function's reference; the context holds its own for as long as the pattern
    // is its source.
    cairo_pattern_destroy(sky);

    constexpr double sunX = 230, sunY = 210;
    for (int i = 0; i < 16; ++i) {
        double a = i * 2 * kPi / 16;
        // Each ray starts 130 from the centre and the disc's radius is 115, which leaves a strip
        // of sky between them.
        polygon(cr, {{sunX + 130 * std::cos(a - 0.09), sunY + 130 * std::sin(a - 0.09)},
                     {sunX + 200 * std::cos(a), sunY + 200 * std::sin(a)},
                     {sunX + 130 * std::cos(a + 0.09), sunY + 130 * std::sin(a + 0.09)}});
    }
    fill_flat(cr, rgb(0xfff0a8));
    circle(cr, sunX, sunY, 115);
    fill_flat(cr, rgb(0xffdf5e));

    constexpr std::array<std::array<double, 3>, 5> kClouds = {
        {{720, 150, 1.0}, {1250, 110, 0.8}, {1660, 230, 1.15}, {470, 420, 0.6}, {1480, 470, 0.55}}};
    for (auto [x, y, s] : kClouds) soft_cloud(cr, x, y, s);

    // Farthest hill first: each later one has a lower base and covers the foot of the one before.
    hill(cr, width, height, height * 0.70, 70, 0.4, 2.2, rgb(0xc3ecab));
    hill(cr, width, height, height * 0.80, 55, 2.0, 3.0, rgb(0xa6e08a));
    hill(cr, width, height, height * 0.90, 30, 1.0, 4.0, rgb(0x8fd474));

    // A few flowers along the bottom edge only.
    constexpr std::array<std::array<double, 2>, 8> kFlowers = {{{90, 1010},
                                                                {260, 1040},
                                                                {430, 1000},
                                                                {1480, 1030},
                                                                {1640, 995},
                                                                {1820, 1035},
                                                                {960, 1050},
                                                                {760, 1030}}};
    constexpr std::array<unsigned, 4> kPetals = {0xffa3c4, 0xfff08a, 0xc8b0ff, 0xffc48a};
    int k = 0;
    for (auto [x, y] : kFlowers) {
        for (int p = 0; p < 5; ++p) {
            double a = p * 2 * kPi / 5;
            circle(cr, x + 13 * std::cos(a), y + 13 * std::sin(a), 10);
        }
        // The colours repeat after four flowers, so the fifth gets the first colour again.
        fill_flat(cr, rgb(kPetals[k++ % kPetals.size()]));
        circle(cr, x, y, 8);
        fill_flat(cr, rgb(0xffffff));
    }
}

// Everything is laid out on a 256 grid and scaled by `s`. The ink width is multiplied by `s` as
// well: 8 at size 256, 2 at size 64.
void icon(cairo_t* cr, int size) {
    const double s = size / 256.0;
    cairo_save(cr);
    cairo_scale(cr, s, s);
    set_ink_width(8 * s);
    rounded_rect(cr, 8, 8, 240, 240, 56);
    cairo_path_t* frame = cairo_copy_path(cr);
    fill_flat(cr, rgb(0x5ec8ff));
    cairo_append_path(cr, frame);
    cairo_save(cr);
    cairo_clip(cr);
    // Centred below the frame's bottom edge at 248, so only the top of the ellipse, from 200 down,
    // shows as ground.
    ellipse(cr, 128, 262, 170, 62);
    fill_flat(cr, rgb(0x7ad35b));
    for (auto [x, y] : {std::array<double, 2>{52, 60}, {206, 54}, {214, 132}}) {
        star(cr, x, y, 12, 5.5);
        fill_flat(cr, rgb(0xfff3a0));
    }
    set_ink_width(7 * s);
    in_box(cr, 128, 126, 206, [&] { kangaroo_head(cr); });
    // Ends the clip before the outline is stroked, and returns to the scale under which `frame`
    // was copied, so its coordinates still fit.
    cairo_restore(cr);
    set_ink_width(8 * s);
    cairo_append_path(cr, frame);
    stroke_inked(cr);
    cairo_path_destroy(frame);
    cairo_restore(cr);
}

}  // namespace menu
