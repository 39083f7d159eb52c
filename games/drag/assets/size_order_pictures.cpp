// Size ordering pictures: the things to order (drawn big, as the largest copy shows them), the
// help outlines that show each target's size, the help button and the cards the targets lie on.
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "art/canvas.h"
#include "art/motifs.h"
#include "games/drag/assets/drag_card.h"
#include "games/drag/size_order_art.h"
#include "recipe/recipe.h"

namespace {

using namespace art;
namespace fs = std::filesystem;
namespace size_order_art = games::size_order_art;

bool thing(const fs::path& file, const std::function<void(cairo_t*)>& motif) {
    constexpr int kSide = size_order_art::kPicturePixels;
    return render(kSide, kSide, file, [&](cairo_t* cr) {
        set_ink_width(kSide / 32.0);
        in_box(cr, kSide / 2.0, kSide / 2.0, kSide - 16, [&] { motif(cr); });
    });
}

// A dashed outline as big as the target, lightly filled, with as many dots as its size rank:
// one dot for the smallest, five for the biggest.
bool help_outline(const fs::path& file, int rank) {
    constexpr int kSide = size_order_art::kPicturePixels;
    constexpr std::array<unsigned, size_order_art::kSizes> kColors = {0xff5d5d, 0xff9f1c, 0xf7c815,
                                                                      0x4cc46a, 0x3f8efc};
    const Color color = rgb(kColors[rank - 1]);
    return render(kSide, kSide, file, [&](cairo_t* cr) {
        constexpr double kInset = 14;
        rounded_rect(cr, kInset, kInset, kSide - 2 * kInset, kSide - 2 * kInset, 48);
        fill_flat(cr, Color{color.r, color.g, color.b, 0.22});
        rounded_rect(cr, kInset, kInset, kSide - 2 * kInset, kSide - 2 * kInset, 48);
        dashed(cr, 34, 22, [&] { stroke_color(cr, color, 16); });
        set_ink_width(6);
        constexpr double kDot = 22, kStep = 56;
        for (int d = 0; d < rank; ++d) {
            circle(cr, kSide / 2.0 + (d - (rank - 1) / 2.0) * kStep, kSide / 2.0, kDot);
            fill_inked(cr, color);
        }
    });
}

// A round teal button with a bright light bulb.
void help_button(cairo_t* cr) {
    set_ink_width(6);
    circle(cr, 64, 64, 58);
    fill_inked(cr, rgb(0x2ec4b6));
    for (int ray = 0; ray < 5; ++ray) {
        const double a = -2.6 + ray * 0.55;
        cairo_move_to(cr, 64 + 36 * std::cos(a), 56 + 36 * std::sin(a));
        cairo_line_to(cr, 64 + 46 * std::cos(a), 56 + 46 * std::sin(a));
        stroke_color(cr, kWhite, 5);
    }
    circle(cr, 64, 54, 24);
    fill_inked(cr, rgb(0xffe066));
    rounded_rect(cr, 52, 76, 24, 20, 5);
    fill_inked(cr, rgb(0xc9c2d6));
    circle(cr, 56, 48, 7);
    fill_flat(cr, rgb(0xffffff, 0.8));
}

bool make_pictures(const recipe::Context& context) {
    const std::array<std::function<void(cairo_t*)>, size_order_art::kPictures> kThings = {
        cat, dog, tree, rocket, house, [](cairo_t* cr) { car(cr, rgb(0x4cc46a)); },
    };
    bool ok = true;
    for (int n = 1; n <= size_order_art::kPictures; ++n)
        ok &= thing(recipe::png(context, size_order_art::picture(n)), kThings[n - 1]);
    for (int rank = 1; rank <= size_order_art::kSizes; ++rank)
        ok &= help_outline(recipe::png(context, size_order_art::helpImage(rank)), rank);
    ok &= render(128, 128, recipe::png(context, size_order_art::kHelpButton), help_button);
    ok &= drag_card::render(recipe::png(context, size_order_art::kCardWide),
                            size_order_art::kCardWideSize);
    ok &= drag_card::render(recipe::png(context, size_order_art::kCardTall),
                            size_order_art::kCardTallSize);
    return ok;
}

const recipe::Recipe kPictures("size ordering pictures", make_pictures);

}  // namespace
