/*
 * Paints the shared backdrop of the jigsaw scenes and supplies their repeatable scatter numbers. A
 * scene calls sky first, because it paints over everything within the clip, and then lays ground
 * over its lower part. Scatter holds its own state, so two objects with the same seed give the
 * same sequence.
 */
#include <cmath>
#include <numbers>

#include "games/drag/assets/puzzle_scenes.h"

namespace scenes {

void sky(cairo_t* cr, art::Color top, art::Color bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, kSize);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    // The context takes its own reference to the gradient, so the local one can be dropped after
    // painting.
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void ground(cairo_t* cr, double base, double amplitude, double phase, double waves,
            art::Color colour) {
    // Runs past both sides so the outline only shows along the top.
    constexpr double kOver = 20;
    cairo_move_to(cr, -kOver, kSize + kOver);
    for (int i = 0; i <= 64; ++i) {
        double x = -kOver + (kSize + 2 * kOver) * i / 64.0;
        // Counts half periods: waves of 2.5 gives one and a quarter swings across kSize. With y
        // down, subtracting the sine makes positive values hills.
        cairo_line_to(cr, x,
                      base - amplitude * std::sin(phase + waves * std::numbers::pi * x / kSize));
    }
    cairo_line_to(cr, kSize + kOver, kSize + kOver);
    cairo_close_path(cr);
    art::fill_inked(cr, colour);
}

double Scatter::next(double lo, double hi) {
    // Unsigned overflow wraps and acts as the modulus. The upper 24 bits become a fraction below
    // 1, so lo can occur but hi is not reached.
    state_ = state_ * 1664525u + 1013904223u;
    return lo + (hi - lo) * double(state_ >> 8) / double(1u << 24);
}

}  // namespace scenes
