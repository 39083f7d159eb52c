// Logic grid pictures: the paint pots of the palette and the ring round the chosen one, the help
// and check buttons, the grids' back, the progress bar, the help dot and the results panel with its
// stars.
#include <cmath>
#include <filesystem>
#include <string>

#include "art/canvas.h"
#include "games/drag/logic_art.h"
#include "recipe/recipe.h"

namespace {

using namespace art;
namespace logic_art = games::logic_art;

// A square picture drawn in the 100-unit frame.
template <class Draw>
bool square(const std::filesystem::path& file, int pixels, Draw&& draw) {
    // The 100-unit frame is centred and 8 pixels smaller than the picture, which leaves 4 pixels
    // free on each side. The ink width follows the picture's size: 280 pixels would give a width
    // of 10.
    return render(pixels, pixels, file, [&](cairo_t* cr) {
        set_ink_width(pixels / 28.0);
        in_box(cr, pixels / 2.0, pixels / 2.0, pixels - 8, [&] { draw(cr); });
    });
}

// A round splash of paint in one palette colour.
void splash(cairo_t* cr, Color paint) {
    // The blot is one disc with seven drops round its rim. The drops' centres are 37 units out and
    // their radii 9 or 11, so each reaches inside the disc's 33 and the shapes join.
    circle(cr, 0, 2, 33);
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * kPi / 7 + 0.3;
        const double r = i % 2 ? 9 : 11;
        circle(cr, 37 * std::cos(a), 2 + 37 * std::sin(a), r);
    }
    // The circles are filled as one union, so the ink runs round the whole blot and not across it
    // where they overlap.
    fill_union_inked(cr, paint);
    ellipse(cr, -13, -12, 7, 11);
    fill_flat(cr, rgb(0xffffff, 0.55));
}

void round_button(cairo_t* cr, Color body) {
    circle(cr, 0, 0, 46);
    fill_inked(cr, body);
}

// The ring round the chosen paint pot, at the button's edge.
void ring(cairo_t* cr) {
    // Starts a fresh subpath, so that cairo_arc does not draw a line to the ring from a point left
    // in the path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 45, 0, 2 * kPi);
    tube_inked(cr, rgb(0xffd23f), 8);
}

// A light bulb on a round button. The grey base goes first, from y 14 to 30, and the yellow glass
// ends at y 16, so it overlaps the base by 2 units and leaves no gap.
void help(cairo_t* cr) {
    round_button(cr, rgb(0x9b5de5));
    rounded_rect(cr, -10, 14, 20, 16, 4);
    fill_inked(cr, rgb(0xc9c3d6));
    cairo_move_to(cr, -10, 16);
    cairo_curve_to(cr, -12, 4, -24, 0, -24, -12);
    // With y growing downwards, this half turn goes over the top, from (-24, -12), where the curve
    // before it ends, to (24, -12), where the next one starts.
    cairo_arc(cr, 0, -12, 24, kPi, 2 * kPi);
    cairo_curve_to(cr, 24, 0, 12, 4, 10, 16);
    cairo_close_path(cr);
    fill_inked(cr, rgb(0xffd23f));
    ellipse(cr, -9, -16, 4, 7);
    fill_flat(cr, rgb(0xffffff, 0.7));
}

void check(cairo_t* cr) {
    round_button(cr, rgb(0x4cd27a));
    polyline(cr, {{-22, 2}, {-7, 18}, {23, -16}});
    tube_inked(cr, kWhite, 11);
}

void lit_star(cairo_t* cr) {
    star(cr, 0, 4, 48, 21);
    fill_inked(cr, rgb(0xffd23f));
    ellipse(cr, -10, -12, 4, 7);
    fill_flat(cr, rgb(0xffffff, 0.5));
}

// The star has the same shape and place as in lit_star, so the two pictures line up when one
// replaces the other.
void unlit_star(cairo_t* cr) {
    star(cr, 0, 4, 48, 21);
    set_color(cr, rgb(0xe6e2ee));
    // Keeps the path after filling, as the stroke below still needs it.
    cairo_fill_preserve(cr);
    stroke_color(cr, rgb(0x3b2f4f, 0.4), ink_width());
}

void dot(cairo_t* cr) {
    circle(cr, 0, 0, 40);
    fill_inked(cr, kWhite);
}

// A rounded box filling a picture of its own size, outlined or flat.
bool box(const std::filesystem::path& file, int width, int height, double radius, Color fill,
         bool inked) {
    return render(width, height, file, [&](cairo_t* cr) {
        set_ink_width(8);
        // A stroke is centred on its path, so half of the 8-pixel ink falls outside the box. The
        // inset of 6 keeps that half in the picture; a flat box needs none and fills it to the
        // edges.
        const double inset = inked ? 6 : 0;
        rounded_rect(cr, inset, inset, width - 2 * inset, height - 2 * inset, radius);
        if (inked)
            fill_inked(cr, fill);
        else
            fill_flat(cr, fill);
    });
}

bool bar_fill(const std::filesystem::path& file) {
    constexpr int w = 646, h = 56;
    return render(w, h, file, [&](cairo_t* cr) {
        rounded_rect(cr, 0, 0, w, h, h / 2.0);
        fill_flat(cr, rgb(0x4cd27a));
        // A pale streak along the top, from y 8 to 20; its radius is half its height, so its ends
        // are round like the bar's.
        rounded_rect(cr, 14, 8, w - 28, 12, 6);
        fill_flat(cr, rgb(0xffffff, 0.45));
    });
}

// Each result is joined with &=, which does not short-circuit: after a failed picture the rest are
// still drawn, and the return value is false.
bool make_pictures(const recipe::Context& context) {
    bool ok = true;
    for (int i = 0; i < logic_art::kColors; ++i) {
        const auto [r, g, b, a] = logic_art::kPalette[i];
        // Palette channels are bytes and the drawing colours run from 0 to 1. Dividing by 255.0
        // keeps the fraction, where a whole-number division would turn 128 into 0.
        const Color paint{r / 255.0, g / 255.0, b / 255.0, a / 255.0};
        ok &= square(recipe::png(context, logic_art::colorButton(i)), logic_art::kButtonPixels,
                     [&](cairo_t* cr) { splash(cr, paint); });
    }
    ok &= square(recipe::png(context, logic_art::kRing), logic_art::kButtonPixels, ring);
    ok &= square(recipe::png(context, logic_art::kHelp), logic_art::kButtonPixels, help);
    ok &= square(recipe::png(context, logic_art::kCheck), logic_art::kButtonPixels, check);
    ok &= square(recipe::png(context, logic_art::kStar), logic_art::kStarPixels, lit_star);
    ok &= square(recipe::png(context, logic_art::kStarOff), logic_art::kStarPixels, unlit_star);
    ok &= square(recipe::png(context, logic_art::kHelpDot), logic_art::kDotPixels, dot);
    ok &= box(recipe::png(context, logic_art::kFrame), logic_art::kFramePixels,
              logic_art::kFramePixels, 22, rgb(0xa39bb8), true);
    ok &= box(recipe::png(context, logic_art::kPanel), logic_art::kPanelWidth,
              logic_art::kPanelHeight, 40, kWhite, true);
    ok &= box(recipe::png(context, logic_art::kBar), logic_art::kBarWidth, logic_art::kBarHeight,
              40, kWhite, true);
    ok &= bar_fill(recipe::png(context, logic_art::kBarFill));
    return ok;
}

const recipe::Recipe kPictures("logic grid pictures", make_pictures);

}  // namespace
