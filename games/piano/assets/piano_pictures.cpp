// The piano's pictures: keys, the piano's body, the song buttons, stop, auto-play and the hint.
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>

#include "app/assets/fitted_background.h"
#include "art/canvas.h"
#include "art/motifs.h"
#include "games/piano/piano_art.h"
#include "recipe/recipe.h"

namespace {

using namespace art;
namespace piano_art = games::piano_art;
constexpr int kButton = piano_art::kButtonPixels;

// A key's outline: square at the top, where it meets the body, rounded at the bottom.
void key_shape(cairo_t* cr, double w, double h, double r) {
    // The margin keeps the outline's stroke inside the picture at the sides and bottom: half of a
    // 5-wide line is 2.5, less than 4. The top edge lies at y = 0 without one.
    const double m = 4;
    cairo_new_path(cr);
    cairo_move_to(cr, m, 0);
    cairo_line_to(cr, w - m, 0);
    // In cairo's y-down space these angles run from the right side round to the bottom. Each arc
    // is joined to the point before it by a straight line, so the right side and the bottom edge
    // need no calls of their own, and closing the path draws the left side.
    cairo_arc(cr, w - m - r, h - m - r, r, 0, kPi / 2);
    cairo_arc(cr, m + r, h - m - r, r, kPi / 2, kPi);
    cairo_close_path(cr);
}

bool white_key(const std::filesystem::path& file) {
    const int w = piano_art::kKeyWidth, h = piano_art::kKeyHeight;
    return render(w, h, file, [&](cairo_t* cr) {
        set_ink_width(5);
        key_shape(cr, w, h, 18);
        // The shape is needed three times, for the white face, the shading and the ink line, but
        // cairo_fill clears the current path. The copy lets it be appended again before each later
        // pass. It belongs to this function and is freed at the end.
        cairo_path_t* outline = cairo_copy_path(cr);
        fill_flat(cr, kWhite);
        // The shading is fully transparent at 70% of the height and opaque at the bottom. Above
        // the first stop the gradient keeps that stop's colour, so the upper part of the key stays
        // white.
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, h * 0.7, 0, h);
        cairo_pattern_add_color_stop_rgba(shade, 0, 0.85, 0.87, 0.93, 0);
        cairo_pattern_add_color_stop_rgba(shade, 1, 0.85, 0.87, 0.93, 1);
        cairo_append_path(cr, outline);
        cairo_set_source(cr, shade);
        cairo_fill(cr);
        // The context holds its own reference to its source, so this only gives up the one taken
        // at creation.
        cairo_pattern_destroy(shade);
        // The ink line comes last so that the shading can't tint its inner half.
        cairo_append_path(cr, outline);
        stroke_inked(cr);
        cairo_path_destroy(outline);
    });
}

bool black_key(const std::filesystem::path& file) {
    const int w = piano_art::kBlackWidth, h = piano_art::kBlackHeight;
    return render(w, h, file, [&](cairo_t* cr) {
        set_ink_width(4);
        key_shape(cr, w, h, 12);
        fill_inked(cr, rgb(0x2a2438));
        // The lighter top face stops 34 pixels above the picture's bottom but only 12 from each
        // side, and the dark strip left below it reads as the key's front edge.
        rounded_rect(cr, 12, 6, w - 24, h - 40, 8);
        fill_flat(cr, rgb(0x4a4260));
    });
}

// The press glow: a key's shape in white, tinted by the game with the key's colour.
bool key_glow(const std::filesystem::path& file) {
    const int w = piano_art::kKeyWidth, h = piano_art::kKeyHeight;
    return render(w, h, file, [&](cairo_t* cr) {
        // Size and corner radius must match those in white_key, or the glow would not line up with
        // the key's edge.
        key_shape(cr, w, h, 18);
        fill_flat(cr, kWhite);
    });
}

bool dot(const std::filesystem::path& file) {
    return render(64, 64, file, [](cairo_t* cr) {
        set_ink_width(4);
        circle(cr, 32, 32, 26);
        fill_inked(cr, kWhite);
    });
}

bool hint(const std::filesystem::path& file) {
    return render(kButton, kButton, file, [](cairo_t* cr) {
        set_ink_width(7);
        // A five-pointed star with a point upwards reaches 70 above its centre but only about 57
        // below it (70 times the cosine of 36 degrees), so the centre is moved down 6 to look
        // centred in the square.
        star(cr, kButton / 2.0, kButton / 2.0 + 6, 70, 32, 5, -kPi / 2);
        fill_inked(cr, rgb(0xffd23f));
        circle(cr, kButton / 2.0 - 12, kButton / 2.0 + 2, 5);
        fill_flat(cr, kInk);
        circle(cr, kButton / 2.0 + 12, kButton / 2.0 + 2, 5);
        fill_flat(cr, kInk);
        // Angles grow clockwise on screen, so going from 0.15 to 0.85 of a half turn passes
        // through the lowest point and gives a smile. The same holds for the mouth in joy.
        cairo_arc(cr, kButton / 2.0, kButton / 2.0 + 12, 10, 0.15 * kPi, 0.85 * kPi);
        stroke_inked(cr, 0.7);
    });
}

// A round button with a coloured face and a picture in the middle.
constexpr RoundButton kRound{kButton, 8, 5, 96};

// Like the other song pictures, this is drawn around (0, 0) and not from a corner, so the origin
// must already be at the button's middle when it is called.
void cake(cairo_t* cr) {
    rounded_rect(cr, -34, -2, 68, 36, 6);
    fill_inked(cr, rgb(0xff8fc7));
    cairo_move_to(cr, -34, 10);
    // The control points on either side of (0, 12) are (-10, 2) and (10, 22), in line with it, so
    // the two halves of the icing's wave meet without a kink.
    cairo_curve_to(cr, -20, 20, -10, 2, 0, 12);
    cairo_curve_to(cr, 10, 22, 20, 2, 34, 12);
    stroke_inked(cr, 0.8);
    for (double x : {-18.0, 0.0, 18.0}) {
        rounded_rect(cr, x - 4, -26, 8, 24, 3);
        fill_inked(cr, rgb(0x7ec8ff));
        ellipse(cr, x, -33, 5, 7);
        fill_inked(cr, rgb(0xffb020));
    }
}

void bell(cairo_t* cr) {
    cairo_move_to(cr, -32, 24);
    cairo_curve_to(cr, -26, 14, -24, -30, 0, -30);
    cairo_curve_to(cr, 24, -30, 26, 14, 32, 24);
    cairo_close_path(cr);
    fill_inked(cr, rgb(0xffc928));
    circle(cr, 0, 30, 8);
    fill_inked(cr, rgb(0xe8a000));
    circle(cr, 0, -34, 6);
    fill_inked(cr, rgb(0xe84040));
}

void cow(cairo_t* cr) {
    // Painted from back to front: the head reaches x = -28 and covers the inner end of this ear,
    // which spans -42 to -18. The muzzle later covers the bottom of the head in the same way.
    ellipse(cr, -30, -20, 12, 7);
    fill_inked(cr, kWhite);
    ellipse(cr, 30, -20, 12, 7);
    fill_inked(cr, kWhite);
    ellipse(cr, 0, -4, 28, 30);
    fill_inked(cr, kWhite);
    ellipse(cr, -12, -18, 9, 7);
    fill_flat(cr, kInk);
    ellipse(cr, 0, 18, 24, 15);
    fill_inked(cr, rgb(0xffb3c6));
    circle(cr, -8, 18, 3.5);
    fill_flat(cr, kInk);
    circle(cr, 8, 18, 3.5);
    fill_flat(cr, kInk);
    circle(cr, -11, -6, 4);
    fill_flat(cr, kInk);
    circle(cr, 11, -6, 4);
    fill_flat(cr, kInk);
}

void moon(cairo_t* cr) {
    cairo_arc(cr, -4, 4, 32, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 10, -6, 26, 2 * kPi, 0);
    fill_inked(cr, rgb(0xfff1a8));
    text_centered(cr, "z", 26, -28, 14, kWhite);
    text_centered(cr, "z", 36, -42, 10, kWhite);
}

void bridge(cairo_t* cr) {
    cairo_rectangle(cr, -42, -12, 84, 12);
    fill_inked(cr, rgb(0xc9824a));
    // Three blocks, each 28 wide, start where the one before ends and together span -42 to 42, the
    // width of the deck above.
    for (double x : {-42.0, -14.0, 14.0}) {
        polyline(cr, {{x, 0}, {x + 28, 0}, {x + 28, 30}});
        // The negative direction takes the arc from its right end over the top to its left end,
        // which cuts an arched opening 18 wide into the foot of the block. The positive direction
        // would bulge downwards instead.
        cairo_arc_negative(cr, x + 14, 30, 9, 0, kPi);
        cairo_line_to(cr, x, 30);
        cairo_close_path(cr);
        fill_inked(cr, rgb(0xb36b36));
    }
    cairo_move_to(cr, -48, 36);
    cairo_curve_to(cr, -30, 30, -18, 42, 0, 36);
    cairo_curve_to(cr, 18, 30, 30, 42, 48, 36);
    stroke_color(cr, rgb(0x3fa9f5), 6);
}

void joy(cairo_t* cr) {
    circle(cr, 0, 0, 34);
    fill_inked(cr, rgb(0xffd23f));
    circle(cr, -12, -8, 5);
    fill_flat(cr, kInk);
    circle(cr, 12, -8, 5);
    fill_flat(cr, kInk);
    cairo_arc(cr, 0, 4, 18, 0.1 * kPi, 0.9 * kPi);
    stroke_inked(cr);
}

bool stop_button(const std::filesystem::path& file) {
    return render(kButton, kButton, file, [](cairo_t* cr) {
        set_ink_width(7);
        rounded_rect(cr, 10, 10, kButton - 20, kButton - 20, 34);
        fill_inked(cr, rgb(0xff5a5a));
        rounded_rect(cr, 50, 50, kButton - 100, kButton - 100, 8);
        fill_inked(cr, kWhite);
    });
}

// The piano plays by itself: a play arrow with notes flying off it.
bool auto_play(const std::filesystem::path& file, Color face) {
    // make_pictures renders this twice, with a grey face for one file and a green one for the
    // other, so the two differ in nothing but that colour.
    return round_button(file, kRound, face, [](cairo_t* cr) {
        polygon(cr, {{-22, -30}, {26, 0}, {-22, 30}});
        fill_inked(cr, kWhite);
        in_box(cr, 30, -30, 40, [&] { note(cr, rgb(0xffd23f)); });
    });
}

bool body(const std::filesystem::path& file) {
    return render(1100, 640, file, [](cairo_t* cr) {
        set_ink_width(8);
        rounded_rect(cr, 8, 8, 1084, 624, 60);
        fill_inked(cr, rgb(0xd9414e));
        rounded_rect(cr, 40, 30, 1020, 40, 18);
        fill_flat(cr, rgb(0xf06b76));
        set_ink_width(5);
        // The knobs mirror each other about the middle of the 1100-wide body: 120 from the left
        // edge and 120 from the right.
        for (double x : {120.0, 980.0}) {
            circle(cr, x, 50, 12);
            fill_inked(cr, rgb(0xffd23f));
        }
    });
}

// A light sheet of notes, tinted by the game with the visit's colour.
void backdrop(cairo_t* cr) {
    // Tinting multiplies colours, so white takes on the tint unchanged and the slightly darker
    // notes come out as a faint shade of it.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    set_ink_width(4);
    for (int i = 0; i < 9; ++i) {
        // Three rows of three, with the middle row moved 60 to the right so that the notes don't
        // line up in columns: i = 4 lands at (290, 240), while i = 1 above it is at (230, 70).
        const double x = 60 + (i % 3) * 170 + (i / 3 % 2) * 60, y = 70 + (i / 3) * 170;
        in_box(
            cr, x, y, 70, [&] { note(cr, rgb(0xf0f0f6)); }, (i % 2 ? 0.25 : -0.2));
    }
}

// The backdrop, and its copies for the screens it is drawn on unscaled.
bool backdrops(const recipe::Context& c) {
    Canvas picture(512, 512);
    backdrop(picture.cr());
    return app::save_fitted_background(picture, c, piano_art::kBackdrop);
}

bool make_pictures(const recipe::Context& c) {
    // Picture, face colour and file name are matched by song index alone, in the order of the song
    // table in Config::buildSongs. A new song needs an entry at the same place in each list; a
    // missing entry here would be an empty function, which throws when called.
    const std::array<std::function<void(cairo_t*)>, piano_art::kSongs> kSongPictures = {
        [](cairo_t* cr) {
            star(cr, 0, 4, 42, 19, 5, -kPi / 2);
            fill_inked(cr, rgb(0xffd23f));
        },
        cake,
        bell,
        cow,
        moon,
        bridge,
        joy,
    };
    constexpr std::array<unsigned, piano_art::kSongs> kFaces = {
        0x5b8def, 0x9b5de5, 0x2ec27e, 0x7bc950, 0x3d4a8a, 0x4fb6e8, 0xff8c42};
    // The single & is deliberate in effect: unlike &&, it evaluates both sides, so one failed
    // picture doesn't stop the others from being written, and the result is still false.
    bool ok = white_key(recipe::png(c, piano_art::kWhiteKey)) &
              black_key(recipe::png(c, piano_art::kBlackKey)) &
              key_glow(recipe::png(c, piano_art::kKeyGlow)) & dot(recipe::png(c, piano_art::kDot)) &
              hint(recipe::png(c, piano_art::kHint)) &
              stop_button(recipe::png(c, piano_art::kStop)) &
              auto_play(recipe::png(c, piano_art::kAutoPlay), rgb(0x9aa3b8)) &
              auto_play(recipe::png(c, piano_art::kAutoPlayOn), rgb(0x2ec27e)) &
              body(recipe::png(c, piano_art::kPianoBody)) & backdrops(c);
    for (int i = 0; i < piano_art::kSongs; ++i)
        ok &= round_button(recipe::png(c, piano_art::songButton(i)), kRound,
                           rgb(kFaces[std::size_t(i)]), kSongPictures[std::size_t(i)]);
    return ok;
}

const recipe::Recipe kPictures("piano pictures", make_pictures);

}  // namespace
