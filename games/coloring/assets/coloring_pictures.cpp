// The colouring book's pictures: the backdrop, the paper frame, the palette's paint blob and
// the ring round the chosen one, the tool buttons and the clear dialog.
#include <cmath>
#include <filesystem>
#include <string>

#include "app/assets/fitted_background.h"
#include "art/canvas.h"
#include "art/motifs.h"
#include "games/coloring/coloring_art.h"
#include "recipe/recipe.h"

namespace {

using namespace art;
namespace coloring_art = games::coloring_art;
// The paint blob and the ring share this size and centre, so the ring at radius 72 clears the
// blob, whose lobes reach 34 + 26 = 60.
constexpr int kButton = coloring_art::kButtonPixels;

// Soft paper with paint splashes and crayons scattered over it.
void backdrop(cairo_t* cr) {
    constexpr unsigned kSplashes[] = {0xffe0e0, 0xfff2c4, 0xdff5d8, 0xd8ecff, 0xeadcff, 0xffe2f0};
    cairo_set_source_rgb(cr, 1.0, 0.98, 0.93);
    cairo_paint(cr);
    set_ink_width(0);
    for (int i = 0; i < 16; ++i) {
        // Sixteen splashes stand in a 4 by 4 grid, with odd rows shifted right by 110 so the
        // columns do not line up. For i = 5 the column and row are both 1, which gives x = 80 +
        // 260 + 110 = 450 and y = 90 + 250 = 340.
        const double x = 80 + (i % 4) * 260 + (i / 4 % 2) * 110, y = 90 + (i / 4) * 250;
        cairo_new_path(cr);
        for (int k = 0; k < 5; ++k) {
            const double a = 2 * kPi * k / 5 + i;
            // Without a new sub-path cairo would join the end of one circle to the start of the
            // next with a line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + std::cos(a) * 30, y + std::sin(a) * 30, 34 - (k % 2) * 8, 0, 2 * kPi);
        }
        fill_flat(cr, rgb(kSplashes[i % 6]));
    }
    set_ink_width(3);
    constexpr unsigned kCrayons[] = {0xffb3b3, 0xffd88c, 0xb9e8a8, 0xa8d4ff};
    for (int i = 0; i < 4; ++i)
        in_box(
            cr, 200 + (i % 2) * 600, 230 + (i / 2) * 560, 130,
            [&] { crayon(cr, rgb(kCrayons[i])); }, (i % 2 ? 0.5 : -0.6));
}

// The backdrop, and its copies for the screens it is drawn on unscaled.
bool backdrops(const recipe::Context& c) {
    Canvas picture(1024, 1024);
    backdrop(picture.cr());
    return app::save_fitted_background(picture, c, coloring_art::kBackdrop);
}

// The paper a page lies on: white with a rounded ink border and a soft shadow.
bool frame(const std::filesystem::path& file) {
    const int w = 640, h = 480;
    return render(w, h, file, [&](cairo_t* cr) {
        // The shadow goes down first because the paper has to cover most of it. It ends at 634 by
        // 476 and the paper at 629 by 469, which leaves a strip of 5 pixels on the right and 7
        // below, less what the ink border takes.
        rounded_rect(cr, 10, 14, w - 16, h - 18, 26);
        fill_flat(cr, rgb(0x3b2f4f, 0.18));
        set_ink_width(6);
        rounded_rect(cr, 5, 5, w - 16, h - 16, 24);
        fill_inked(cr, kWhite);
    });
}

// A blob of paint, white so the game tints it with its colour.
bool swatch(const std::filesystem::path& file) {
    return render(kButton, kButton, file, [](cairo_t* cr) {
        set_ink_width(6);
        cairo_new_path(cr);
        const double c = kButton / 2.0;
        for (int k = 0; k < 7; ++k) {
            const double a = 2 * kPi * k / 7;
            cairo_new_sub_path(cr);
            cairo_arc(cr, c + std::cos(a) * 34, c + std::sin(a) * 34, 26, 0, 2 * kPi);
        }
        cairo_new_sub_path(cr);
        cairo_arc(cr, c, c, 48, 0, 2 * kPi);
        fill_union_inked(cr, kWhite);
        ellipse(cr, c - 18, c - 20, 12, 8);
        fill_flat(cr, rgb(0xffffff, 0.6));
    });
}

bool chosen(const std::filesystem::path& file) {
    return render(kButton, kButton, file, [](cairo_t* cr) {
        const double c = kButton / 2.0;
        // The same circle is drawn twice, as a yellow band 12 wide and then as a thin ink line
        // along its middle; in the other order the yellow would hide the ink. The band runs from
        // radius 66 to 78, just inside the button's half size of 80.
        cairo_arc(cr, c, c, c - 8, 0, 2 * kPi);
        stroke_color(cr, rgb(0xffd23f), 12);
        cairo_arc(cr, c, c, c - 8, 0, 2 * kPi);
        stroke_color(cr, kInk, 3);
    });
}

// A round button with a picture in the middle.
constexpr RoundButton kRound{kButton, 14, 5, 100};

// The picture is drawn around (0, 0). The rim ellipse comes last to cover the straight top edge of
// the body and the start of the drip; its centre -2 and half width 28 span -30 to 26, the same as
// that edge.
void bucket(cairo_t* cr) {
    polygon(cr, {{-30, -14}, {26, -14}, {20, 36}, {-24, 36}});
    fill_inked(cr, rgb(0x7ec8ff));
    cairo_arc(cr, -2, -14, 26, kPi, 2 * kPi);
    stroke_inked(cr);
    cairo_move_to(cr, -30, -14);
    cairo_curve_to(cr, -40, 0, -34, 16, -38, 26);
    cairo_curve_to(cr, -36, 34, -26, 30, -28, 20);
    cairo_close_path(cr);
    fill_inked(cr, rgb(0xff5c8a));
    ellipse(cr, -2, -14, 28, 7);
    fill_inked(cr, rgb(0xff5c8a));
}

void brush(cairo_t* cr) {
    cairo_save(cr);
    // With this turn the handle's end at (0, -46) lands near (-33, -32), upper left, and the
    // bristles point lower right. The save and restore keep the turn from reaching whatever is
    // drawn next.
    cairo_rotate(cr, -0.8);
    rounded_rect(cr, -6, -46, 12, 52, 6);
    fill_inked(cr, rgb(0xc98a4b));
    cairo_rectangle(cr, -8, 2, 16, 12);
    fill_inked(cr, rgb(0xc9ced8));
    cairo_move_to(cr, -8, 14);
    cairo_curve_to(cr, -12, 30, -4, 42, 0, 48);
    cairo_curve_to(cr, 4, 42, 12, 30, 8, 14);
    cairo_close_path(cr);
    fill_inked(cr, rgb(0x9b5de5));
    cairo_restore(cr);
}

void eraser(cairo_t* cr) {
    cairo_save(cr);
    cairo_rotate(cr, -0.5);
    rounded_rect(cr, -36, -16, 72, 32, 8);
    fill_inked(cr, rgb(0xff9fb8));
    rounded_rect(cr, 8, -16, 28, 32, 8);
    fill_inked(cr, rgb(0x5b8def));
    cairo_restore(cr);
}

void undo_arrow(cairo_t* cr) {
    cairo_arc(cr, 4, 6, 26, -kPi * 0.95, kPi * 0.55);
    tube_inked(cr, rgb(0xffd23f), 12);
    polygon(cr, {{-40, 8}, {-14, 6}, {-30, -18}});
    fill_inked(cr, rgb(0xffd23f));
}

void bin(cairo_t* cr) {
    polygon(cr, {{-24, -14}, {24, -14}, {18, 38}, {-18, 38}});
    fill_inked(cr, rgb(0xc9ced8));
    // The ribs lean inwards with the tapering body: the right one goes from 9 at the top to 7.2 at
    // the bottom. Each move starts a separate sub-path, so one stroke draws all three.
    for (double x : {-9.0, 0.0, 9.0}) {
        cairo_move_to(cr, x, -4);
        cairo_line_to(cr, x * 0.8, 30);
    }
    stroke_inked(cr, 0.7);
    rounded_rect(cr, -30, -26, 60, 10, 4);
    fill_inked(cr, rgb(0xc9ced8));
    rounded_rect(cr, -8, -34, 16, 10, 4);
    fill_inked(cr, rgb(0xc9ced8));
}

// Four little pages: back to the picker.
void pages(cairo_t* cr) {
    for (int i = 0; i < 4; ++i) {
        rounded_rect(cr, -36 + (i % 2) * 38, -30 + (i / 2) * 32, 32, 26, 5);
        fill_inked(cr, rgb(i % 3 == 0 ? 0xffd23f : 0x7ec8ff));
    }
}

void tick(cairo_t* cr) {
    polyline(cr, {{-30, 2}, {-8, 24}, {32, -22}});
    tube_inked(cr, kWhite, 14);
}

void cross(cairo_t* cr) {
    cairo_move_to(cr, -24, -24);
    cairo_line_to(cr, 24, 24);
    tube_inked(cr, kWhite, 14);
    cairo_move_to(cr, 24, -24);
    cairo_line_to(cr, -24, 24);
    tube_inked(cr, kWhite, 14);
}

bool dialog(const std::filesystem::path& file) {
    return render(620, 400, file, [](cairo_t* cr) {
        set_ink_width(8);
        rounded_rect(cr, 8, 8, 604, 384, 40);
        fill_inked(cr, rgb(0xfff6dc));
        set_ink_width(5);
        in_box(cr, 310, 78, 96, [&] { bin(cr); });
    });
}

bool make_pictures(const recipe::Context& c) {
    const Color kTool = rgb(0xfff6dc);
    namespace a = coloring_art;
    // A plain & runs both sides, so one failed picture does not keep the others from being made,
    // and the result is true only if all of them worked.
    return backdrops(c) & frame(recipe::png(c, a::kFrame)) & swatch(recipe::png(c, a::kSwatch)) &
           chosen(recipe::png(c, a::kChosen)) &
           round_button(recipe::png(c, a::kBucket), kRound, kTool, bucket) &
           round_button(recipe::png(c, a::kBrush), kRound, kTool, brush) &
           round_button(recipe::png(c, a::kEraser), kRound, kTool, eraser) &
           round_button(recipe::png(c, a::kUndo), kRound, kTool, undo_arrow) &
           round_button(recipe::png(c, a::kClear), kRound, kTool, bin) &
           round_button(recipe::png(c, a::kPagesButton), kRound, rgb(0xb9e8a8), pages) &
           round_button(recipe::png(c, a::kYes), kRound, rgb(0x2ec27e), tick) &
           round_button(recipe::png(c, a::kNo), kRound, rgb(0xff5c5c), cross) &
           dialog(recipe::png(c, a::kDialog));
}

// Nothing else here calls make_pictures; constructing this object is what hands it over.
const recipe::Recipe kPictures("colouring book pictures", make_pictures);

}  // namespace
