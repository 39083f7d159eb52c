// Shared interface pictures: exit button, tintable button and panel, star, confetti.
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
    cairo_move_to(cr, 78, 52);
    cairo_line_to(cr, 50, 80);
    cairo_line_to(cr, 78, 108);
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

bool make_pictures(const recipe::Context& context) {
    const fs::path ui = context.assets / "Textures/UI";
    bool ok = true;
    ok &= render(160, 160, ui / "exit.png", exit_button);
    ok &= render(320, 110, ui / "button.png", button);
    ok &= render(512, 384, ui / "panel.png", panel);
    ok &= render(128, 128, ui / "star.png", gold_star);
    ok &= render(64, 64, ui / "confetti.png", confetti);
    return ok;
}

const recipe::Recipe kPictures("interface pictures", make_pictures);

}  // namespace
