// Shared interface pictures: exit button, tintable button and panel, star, confetti, and the
// replay and home signs of the win screen's buttons.
#include <cmath>
#include <filesystem>
#include <numbers>

#include "art/canvas.h"
#include "recipe/recipe.h"

namespace fs = std::filesystem;
using namespace art;

namespace {

// Layers of faint, growing rounded rectangles: a soft shadow without a blur filter.
void soft_shadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread) {
    constexpr int kLayers = 8;
    for (int i = kLayers; i >= 1; --i) {
        double g = spread * i / kLayers;
        rounded_rect(cr, x - g, y - g, w + 2 * g, h + 2 * g, r + g);
        fill_flat(cr, rgb(0x1a1430, 0.045));
    }
}

void exit_button(cairo_t* cr) {
    set_ink_width(7);
    circle(cr, 80, 80, 72);
    fill_inked(cr, rgb(0xff5a36));
    cairo_move_to(cr, 112, 80);
    cairo_line_to(cr, 52, 80);
    polyline(cr, {{78, 52}, {50, 80}, {78, 108}});
    tube_inked(cr, kWhite, 16);
}

// White so the engine's tint gives it its colour; the lower lip keeps a pressed-key look.
void button(cairo_t* cr) {
    soft_shadow(cr, 10, 14, 300, 84, 40, 8);
    rounded_rect(cr, 10, 8, 300, 90, 42);
    fill_flat(cr, rgb(0xdcdde3));
    rounded_rect(cr, 10, 8, 300, 82, 40);
    fill_flat(cr, kWhite);
}

void panel(cairo_t* cr) {
    soft_shadow(cr, 16, 20, 480, 348, 44, 14);
    rounded_rect(cr, 16, 14, 480, 352, 44);
    fill_flat(cr, kWhite);
}

void gold_star(cairo_t* cr) {
    set_ink_width(6);
    star(cr, 64, 68, 58, 26);
    fill_inked(cr, rgb(0xffd23f));
    star(cr, 56, 60, 24, 10);
    fill_flat(cr, rgb(0xffffff, 0.35));
}

void confetti(cairo_t* cr) {
    rounded_rect(cr, 10, 20, 44, 24, 7);
    fill_flat(cr, kWhite);
}

// A clockwise round arrow, white so it reads on any button colour. The tube and its head are
// inked first and filled after, so one outline goes round both.
void replay(cairo_t* cr) {
    constexpr double kCx = 64, kCy = 66, kRadius = 36, kTube = 18;
    constexpr double kStart = -10 * std::numbers::pi / 180;  // just above the right-hand side
    constexpr double kEnd = 2 * std::numbers::pi - 78 * std::numbers::pi / 180;  // top
    auto arc = [&] {
        cairo_new_path(cr);
        cairo_arc(cr, kCx, kCy, kRadius, kStart, kEnd);
    };
    auto head = [&] {
        double ex = kCx + kRadius * std::cos(kEnd), ey = kCy + kRadius * std::sin(kEnd);
        double tx = -std::sin(kEnd), ty = std::cos(kEnd);  // onwards, clockwise
        double nx = std::cos(kEnd), ny = std::sin(kEnd);   // outwards
        constexpr double kHalfWidth = 24, kLength = 28;
        cairo_new_path(cr);
        polygon(cr, {{ex + nx * kHalfWidth, ey + ny * kHalfWidth},
                     {ex + tx * kLength, ey + ty * kLength},
                     {ex - nx * kHalfWidth, ey - ny * kHalfWidth}});
    };
    set_ink_width(7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_color(cr, kInk);
    arc();
    cairo_set_line_width(cr, kTube + 2 * ink_width());
    cairo_stroke(cr);
    head();
    cairo_set_line_width(cr, 2 * ink_width());
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    set_color(cr, kWhite);
    arc();
    cairo_set_line_width(cr, kTube);
    cairo_stroke(cr);
    head();
    cairo_fill(cr);
}

// A little house: white walls, a sunny roof with a chimney, a blue door and a window.
void home(cairo_t* cr) {
    set_ink_width(7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    rounded_rect(cr, 80, 22, 16, 34, 4);  // chimney, behind the roof
    fill_inked(cr, rgb(0xe2553a));
    rounded_rect(cr, 28, 58, 72, 56, 8);
    fill_inked(cr, kWhite);
    polygon(cr, {{14, 66}, {64, 18}, {114, 66}});
    fill_inked(cr, rgb(0xffd23f));
    // The door, rounded on top, stands on the bottom edge.
    cairo_new_path(cr);
    cairo_move_to(cr, 52, 114);
    cairo_line_to(cr, 52, 88);
    cairo_arc(cr, 64, 88, 12, std::numbers::pi, 2 * std::numbers::pi);
    cairo_line_to(cr, 76, 114);
    cairo_close_path(cr);
    fill_inked(cr, rgb(0x3fa9f5));
    circle(cr, 64, 48, 8);  // round attic window
    fill_inked(cr, rgb(0x8fd8ff));
}

bool make_pictures(const recipe::Context& context) {
    const fs::path ui = context.assets / "Textures/UI";
    bool ok = true;
    ok &= render(160, 160, ui / "exit.png", exit_button);
    ok &= render(320, 110, ui / "button.png", button);
    ok &= render(512, 384, ui / "panel.png", panel);
    ok &= render(128, 128, ui / "star.png", gold_star);
    ok &= render(64, 64, ui / "confetti.png", confetti);
    ok &= render(128, 128, ui / "replay.png", replay);
    ok &= render(128, 128, ui / "home.png", home);
    return ok;
}

const recipe::Recipe kPictures("interface pictures", make_pictures);

}  // namespace
