// Pattern game pictures: the five families of six (dice faces, things, arrows, animals and round
// stickers), the plate behind each place of the sequence and the card the sequence lies on.
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>

#include "art/canvas.h"
#include "art/motifs.h"
#include "games/drag/assets/drag_card.h"
#include "games/drag/patterns_art.h"
#include "recipe/recipe.h"

namespace {

using namespace art;
namespace fs = std::filesystem;
namespace patterns_art = games::patterns_art;
using Motif = std::function<void(cairo_t*)>;
using Family = std::array<Motif, patterns_art::kPerFamily>;

// A thick white arrow on a coloured disc, pointing `turn` radians clockwise from up.
void arrow_sign(cairo_t* cr, Color disc, double turn) {
    circle(cr, 0, 0, 46);
    fill_inked(cr, disc);
    cairo_save(cr);
    cairo_rotate(cr, turn);
    polygon(cr, {{0, -34}, {26, -6}, {10, -6}, {10, 32}, {-10, 32}, {-10, -6}, {-26, -6}});
    // Restoring before the fill leaves the path points turned, since cairo_restore does not touch
    // the path, while the fill and its ink run without the rotation.
    cairo_restore(cr);
    fill_inked(cr, kWhite);
}

// Starts at the bottom tip, climbs the left lobe to the notch at (0, -13) and comes back down the
// right lobe, whose control points mirror the left ones in x.
void heart(cairo_t* cr, Color c) {
    cairo_move_to(cr, 0, 24);
    cairo_curve_to(cr, -30, 4, -30, -22, -14, -24);
    cairo_curve_to(cr, -6, -25, -1, -19, 0, -13);
    cairo_curve_to(cr, 1, -19, 6, -25, 14, -24);
    cairo_curve_to(cr, 30, -22, 30, 4, 0, 24);
    cairo_close_path(cr);
    fill_inked(cr, c);
}

// A crescent open to the right. The outer arc runs clockwise over the left side; the inner one, on
// a smaller circle shifted by (10, -4), runs back the other way, so the two enclose only the
// sliver between them. Cairo joins the arc ends with straight lines.
void moon(cairo_t* cr, Color c) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 24, 0.55 * std::numbers::pi, 1.45 * std::numbers::pi + 0.2);
    cairo_arc_negative(cr, 10, -4, 20, -0.95 * std::numbers::pi + 0.6, 0.75 * std::numbers::pi);
    cairo_close_path(cr);
    fill_inked(cr, c);
}

void smiley(cairo_t* cr, Color c) {
    circle(cr, 0, 0, 24);
    fill_inked(cr, c);
    circle(cr, -8, -6, 3.5);
    circle(cr, 8, -6, 3.5);
    fill_flat(cr, kInk);
    cairo_new_sub_path(cr);
    // With y pointing down, angles from 0.2 to 0.8 pi lie below the centre, which makes the arc a
    // smile.
    cairo_arc(cr, 0, 2, 12, 0.2 * std::numbers::pi, 0.8 * std::numbers::pi);
    stroke_inked(cr);
}

void lightning(cairo_t* cr, Color c) {
    polygon(cr, {{6, -28}, {-14, 4}, {-1, 4}, {-8, 28}, {16, -6}, {3, -6}});
    fill_inked(cr, c);
}

// A round die-cut sticker: white edge, coloured face, a symbol on it.
Motif sticker(unsigned face, const std::function<void(cairo_t*)>& symbol) {
    // Both values are captured by copy. `symbol` is a reference to a function object that may be a
    // temporary of the caller, and the returned motif is run long after that is gone.
    return [face, symbol](cairo_t* cr) {
        circle(cr, 0, 0, 47);
        fill_inked(cr, kWhite);
        circle(cr, 0, 0, 38);
        fill_flat(cr, rgb(face));
        in_box(cr, 0, 0, 100, [&] { symbol(cr); });
        ellipse(cr, -20, -24, 9, 5);
        fill_flat(cr, rgb(0xffffff, 0.45));
    };
}

// Index v draws die(cr, v + 1), so value 0 is the one and value 5 the six. Each lambda copies v
// because it runs after the loop has ended.
Family dice() {
    Family f;
    for (int v = 0; v < patterns_art::kPerFamily; ++v) f[v] = [v](cairo_t* cr) { die(cr, v + 1); };
    return f;
}

Family arrows() {
    // Value v turns a quarter clockwise from the one before: up, right, down, left; then two
    // diagonals.
    constexpr double q = std::numbers::pi / 2;
    // The last two entries are diagonals: q / 2 is 45 degrees, up and to the right, and 2.5 * q is
    // 225 degrees, its exact opposite.
    constexpr std::array<double, patterns_art::kPerFamily> kTurns = {0,     q,     2 * q,
                                                                     3 * q, q / 2, 2.5 * q};
    constexpr std::array<unsigned, patterns_art::kPerFamily> kDiscs = {
        0x3f8efc, 0xff5d5d, 0x4cc46a, 0xff9f1c, 0x9b5de5, 0x2ec4b6};
    Family f;
    for (int v = 0; v < patterns_art::kPerFamily; ++v)
        f[v] = [v, kTurns, kDiscs](cairo_t* cr) { arrow_sign(cr, rgb(kDiscs[v]), kTurns[v]); };
    return f;
}

// Builds the whole table of motifs first, then renders it, followed by the plate and the two
// cards. The order inside the table is the contract: row f, column v becomes picture(f, v), so
// moving an entry changes which file shows it. A failed render does not stop the rest, because &=
// still evaluates its right side; the result only turns false.
bool make_pictures(const recipe::Context& context) {
    const std::array<Family, patterns_art::kFamilies> kFamilies = {{
        dice(),
        {apple, [](cairo_t* cr) { ball(cr, rgb(0xff9f1c)); },
         [](cairo_t* cr) { car(cr, rgb(0x3f8efc)); }, house,
         [](cairo_t* cr) { flower(cr, rgb(0xff6fb5)); }, sun},
        arrows(),
        {dog, cat, [](cairo_t* cr) { fish(cr, rgb(0x3fb8f5)); }, butterfly, goose, chameleon},
        {sticker(0x9b5de5,
                 [](cairo_t* cr) {
                     star(cr, 0, 2, 27, 12);
                     fill_inked(cr, rgb(0xffd23f));
                 }),
         sticker(0xffb3d1, [](cairo_t* cr) { heart(cr, rgb(0xe8382d)); }),
         sticker(0x2b3a8c, [](cairo_t* cr) { moon(cr, rgb(0xffe066)); }),
         sticker(0xff9f1c, [](cairo_t* cr) { smiley(cr, rgb(0xffe066)); }),
         sticker(0x2ec4b6, [](cairo_t* cr) { lightning(cr, rgb(0xffe066)); }),
         sticker(0x4cc46a, [](cairo_t* cr) { note(cr, kWhite); })},
    }};
    constexpr int kSide = patterns_art::kPicturePixels;
    bool ok = true;
    for (int f = 0; f < patterns_art::kFamilies; ++f)
        for (int v = 0; v < patterns_art::kPerFamily; ++v)
            ok &= render(
                kSide, kSide, recipe::png(context, patterns_art::picture(f, v)), [&](cairo_t* cr) {
                    set_ink_width(kSide / 36.0);
                    in_box(cr, kSide / 2.0, kSide / 2.0, kSide - 12, [&] { kFamilies[f][v](cr); });
                });
    // Being constexpr, this can be used in the plate's lambda without a capture.
    constexpr int kPlate = int(patterns_art::kPlateSide);
    ok &= render(kPlate, kPlate, recipe::png(context, patterns_art::kPlate), [](cairo_t* cr) {
        set_ink_width(6);
        rounded_rect(cr, 5, 5, kPlate - 10, kPlate - 10, 30);
        fill_inked(cr, kWhite);
    });
    ok &= drag_card::render(recipe::png(context, patterns_art::kCardWide),
                            patterns_art::kCardWideSize);
    ok &= drag_card::render(recipe::png(context, patterns_art::kCardTall),
                            patterns_art::kCardTallSize);
    return ok;
}

const recipe::Recipe kPictures("pattern pictures", make_pictures);

}  // namespace
