// Counting game pictures: the things to count (each with a soft drop shadow), the ten number
// tiles, the panel card, the answer zone and the button that counts aloud.
#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "art/canvas.h"
#include "art/motifs.h"
#include "games/drag/math_art.h"
#include "recipe/recipe.h"

namespace {

using namespace art;
namespace fs = std::filesystem;
namespace math_art = games::math_art;

constexpr Color kShadow = rgb(0x2a1f3d, 0.35);

// The motif, and under it its own shape in shadow colour, a little down and to the right.
bool counted(const fs::path& file, const std::function<void(cairo_t*)>& motif) {
    constexpr int kSide = math_art::kPicturePixels;
    constexpr double kOffset = 6;
    Canvas shape(kSide, kSide);
    set_ink_width(5);
    in_box(shape.cr(), kSide / 2.0 - kOffset / 2, kSide / 2.0 - kOffset / 2, kSide - 14,
           [&] { motif(shape.cr()); });

    Canvas c(kSide, kSide);
    set_color(c.cr(), kShadow);
    cairo_mask_surface(c.cr(), shape.surface(), kOffset, kOffset);
    cairo_set_source_surface(c.cr(), shape.surface(), 0, 0);
    cairo_paint(c.cr());
    return c.save(file);
}

// A bright rounded tile with its number in big white lettering.
bool tile(const fs::path& file, int number) {
    constexpr std::array<unsigned, math_art::kTiles> kColors = {
        0x9b5de5, 0xff5d5d, 0xff9f1c, 0xf7c815, 0x4cc46a,
        0x2ec4b6, 0x3f8efc, 0x7b61ff, 0xf15bb5, 0x8d6e63};
    constexpr int kSide = math_art::kTilePixels;
    return render(kSide, kSide, file, [&](cairo_t* cr) {
        set_ink_width(6);
        rounded_rect(cr, 6, 6, kSide - 12, kSide - 12, 26);
        fill_inked(cr, rgb(kColors[number]));
        rounded_rect(cr, 16, 14, kSide - 32, 24, 12);
        fill_flat(cr, rgb(0xffffff, 0.25));
        text_centered(cr, std::to_string(number).c_str(), kSide / 2.0, kSide / 2.0 + 2, 62, kWhite);
    });
}

// White card with an ink border; the scene tints it.
void panel(cairo_t* cr) {
    using namespace math_art;
    set_ink_width(kPanelInk);
    rounded_rect(cr, kPanelMargin, kPanelMargin, kPanelWidth - 2 * kPanelMargin,
                 kPanelHeight - 2 * kPanelMargin, 34);
    fill_inked(cr, kWhite);
}

// A dashed box with a light fill where the answer tile goes.
void answer_zone(cairo_t* cr) {
    rounded_rect(cr, 8, 8, 112, 112, 22);
    fill_flat(cr, rgb(0xffffff, 0.75));
    rounded_rect(cr, 8, 8, 112, 112, 22);
    dashed(cr, 14, 10, [&] { stroke_color(cr, rgb(0x3b2f4f, 0.7), 5); });
}

// A round orange button with a loudspeaker and its sound waves.
void listen(cairo_t* cr) {
    set_ink_width(6);
    circle(cr, 64, 64, 58);
    fill_inked(cr, rgb(0xff9f1c));
    polygon(cr, {{30, 52}, {46, 52}, {66, 34}, {66, 94}, {46, 76}, {30, 76}});
    fill_inked(cr, kWhite);
    for (double r : {16.0, 30.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 68, 64, r, -0.8, 0.8);
        stroke_color(cr, kInk, 7);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 68, 64, r, -0.8, 0.8);
        stroke_color(cr, kWhite, 3);
    }
}

bool make_pictures(const recipe::Context& context) {
    const std::array<std::function<void(cairo_t*)>, math_art::kPictures> kThings = {
        apple,
        [](cairo_t* cr) { fish(cr, rgb(0x3fb8f5)); },
        [](cairo_t* cr) { flower(cr, rgb(0xff6fb5)); },
        butterfly,
        [](cairo_t* cr) { ball(cr, rgb(0xff9f1c)); },
        [](cairo_t* cr) { car(cr, rgb(0x4cc46a)); },
        dog,
        sun,
    };
    bool ok = true;
    for (int n = 1; n <= math_art::kPictures; ++n)
        ok &= counted(recipe::png(context, math_art::picture(n)), kThings[n - 1]);
    for (int k = 0; k < math_art::kTiles; ++k)
        ok &= tile(recipe::png(context, math_art::tile(k)), k);
    ok &= render(int(math_art::kPanelWidth), int(math_art::kPanelHeight),
                 recipe::png(context, math_art::kPanel), panel);
    ok &= render(128, 128, recipe::png(context, math_art::kAnswerZone), answer_zone);
    ok &= render(128, 128, recipe::png(context, math_art::kListen), listen);
    return ok;
}

const recipe::Recipe kPictures("counting pictures", make_pictures);

}  // namespace
