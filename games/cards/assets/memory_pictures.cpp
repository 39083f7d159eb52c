// Memory game cards: nine faces, each one big picture on a white card, and the card back.
#include <array>
#include <filesystem>
#include <functional>
#include <numbers>

#include "art/canvas.h"
#include "art/motifs.h"
#include "games/cards/memory_art.h"
#include "recipe/recipe.h"

namespace {

using namespace art;
namespace memory_art = games::memory_art;
constexpr int kWidth = memory_art::kCardWidth, kHeight = memory_art::kCardHeight;

void card_shape(cairo_t* cr) {
    rounded_rect(cr, 8, 8, kWidth - 16, kHeight - 16, 30);
}

bool face(const std::filesystem::path& file, const std::function<void(cairo_t*)>& picture) {
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    set_ink_width(7);
    card_shape(cr);
    fill_inked(cr, kWhite);
    set_ink_width(6);
    in_box(cr, kWidth / 2.0, kHeight / 2.0, 212, [&] { picture(cr); });
    return c.save(file);
}

bool back(const std::filesystem::path& file) {
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    set_ink_width(7);
    card_shape(cr);
    // The outline is needed three times, to fill, clip and ink, and cairo_clip uses up the current
    // path, so a copy is kept and freed by hand.
    cairo_path_t* outline = cairo_copy_path(cr);
    fill_flat(cr, rgb(0x5b8def));
    // Diagonal rainbow stripes inside the card.
    cairo_append_path(cr, outline);
    cairo_save(cr);
    cairo_clip(cr);
    constexpr std::array<unsigned, 4> kStripes = {0xff6b6b, 0xffd23f, 0x4cd27a, 0x5b8def};
    // Each stripe moves right by the card's height on its way down, a 45 degree slant, so the ones
    // that start left of the card reach its lower left part.
    for (int i = -10; i < 20; ++i) {
        polygon(cr, {{i * 40.0, 0},
                     {i * 40.0 + kHeight, kHeight},
                     {i * 40.0 + kHeight + 40, kHeight},
                     {i * 40.0 + 40, 0}});
        // Adding 100 keeps the number positive before it meets the unsigned size: i = -10 gives 90
        // % 4 = 2.
        fill_flat(cr, rgb(kStripes[(i + 100) % kStripes.size()]));
    }
    // The clip must end before the inking, or it would cut off the outer half of the outline.
    cairo_restore(cr);
    cairo_append_path(cr, outline);
    stroke_inked(cr);
    cairo_path_destroy(outline);
    set_ink_width(6);
    circle(cr, kWidth / 2.0, kHeight / 2.0, 78);
    fill_inked(cr, kWhite);
    text_centered(cr, "?", kWidth / 2.0, kHeight / 2.0, 84, rgb(0x9b5de5));
    return c.save(file);
}

bool make_cards(const recipe::Context& context) {
    // The order sets the file: entry 0 becomes face 1. A missing entry would be an empty function,
    // which throws when called.
    const std::array<std::function<void(cairo_t*)>, memory_art::kPictures> kFaces = {
        apple,
        dog,
        cat,
        sun,
        [](cairo_t* cr) { fish(cr, rgb(0x3fb8f5)); },
        [](cairo_t* cr) { car(cr, rgb(0x3cc45a)); },
        [](cairo_t* cr) { flower(cr, rgb(0xff6fb5)); },
        butterfly,
        house,
    };
    bool ok = true;
    for (int n = 1; n <= memory_art::kPictures; ++n) {
        std::filesystem::path file = context.assets / memory_art::face(n);
        ok &= face(file += ".png", kFaces[n - 1]);
    }
    std::filesystem::path back_file = context.assets / memory_art::kBack;
    // The call stands before ok so that a failed face doesn't skip the back.
    return back(back_file += ".png") && ok;
}

const recipe::Recipe kCards("memory cards", make_cards);

}  // namespace
