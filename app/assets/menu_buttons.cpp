// The fifteen activity buttons: a coloured rounded square with a picture of the game.
#include <array>
#include <cmath>
#include <numbers>

#include "app/assets/menu_pictures.h"
#include "art/canvas.h"
#include "art/motifs.h"

namespace menu {

namespace {

using namespace art;
constexpr double kPi = std::numbers::pi;
// The button is square, so this one value serves as the middle both across and down.
constexpr double kMid = kButtonSize / 2.0;

void tracing(cairo_t* cr) {
    // Only builds the path, because each stroke uses it up: once for the white tube, once for the
    // dotted guide.
    auto letter = [&] {
        cairo_move_to(cr, 56, 206);
        cairo_line_to(cr, 118, 48);
        cairo_line_to(cr, 180, 206);
        cairo_move_to(cr, 82, 146);
        cairo_line_to(cr, 154, 146);
    };
    letter();
    tube_inked(cr, kWhite, 34);
    letter();
    cairo_save(cr);
    // A dash 0.1 long has hardly any length of its own, so the dots need round line caps, which
    // widen each to the line width of 9. The surrounding save and restore keep the dash pattern
    // from reaching later strokes.
    static const double kDots[] = {0.1, 17};
    cairo_set_dash(cr, kDots, 2, 0);
    cairo_set_line_width(cr, 9);
    set_color(cr, rgb(0xff8c1a));
    cairo_stroke(cr);
    cairo_restore(cr);
    // The green dot sits at (56, 206), the point where the letter's first stroke begins.
    circle(cr, 56, 206, 9);
    fill_inked(cr, rgb(0x4cd27a));
    in_box(
        cr, 196, 148, 124, [&] { pencil(cr); }, 0.75 * kPi);
}

// The origin moves to the card's centre before turning, so everything on the card is placed
// relative to (0, 0) and tilts with it. The 92 by 124 card therefore starts at (-46, -62).
void card(cairo_t* cr, double cx, double cy, double turn, bool faceUp) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    rounded_rect(cr, -46, -62, 92, 124, 14);
    if (faceUp) {
        fill_inked(cr, kWhite);
        in_box(cr, 0, 0, 76, [&] { apple(cr); });
    } else {
        fill_inked(cr, rgb(0x5b8def));
        circle(cr, 0, 0, 28);
        fill_inked(cr, kWhite);
        text_centered(cr, "?", 0, 0, 30, rgb(0x9b5de5), false);
    }
    cairo_restore(cr);
}

void memory(cairo_t* cr) {
    // Before tilting, this card reaches x = 132 and the next starts at 124, so they overlap and
    // the one drawn later lies on top.
    card(cr, 86, 124, -0.16, true);
    card(cr, 170, 134, 0.14, false);
}

void colouring(cairo_t* cr) {
    // The same star is needed three times: for the white fill, for the clip and for the outline.
    auto shape = [&] { star(cr, 116, 126, 96, 42, 5, 0); };
    shape();
    fill_flat(cr, kWhite);
    shape();
    cairo_save(cr);
    // From here until the restore, colour is kept inside the star, so the shapes below may run far
    // beyond it.
    cairo_clip(cr);
    // Crayon strokes colour the star in from the left, not yet finished.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 96, 0);
    // This curve is the wavy right-hand edge of the coloured part; the area to its left, down to y
    // = 256, is filled.
    cairo_curve_to(cr, 150, 90, 90, 150, 150, 256);
    cairo_line_to(cr, 0, 256);
    cairo_close_path(cr);
    fill_flat(cr, rgb(0xff5e3a));
    // Loose strokes rise to the right across the edge of the colour. Odd ones are shifted to look
    // uneven: i = 1 runs from (122, 100) to (156, 86).
    for (int i = 0; i < 5; ++i) {
        double y = 70 + i * 30;
        cairo_move_to(cr, 112 + (i % 2) * 10, y);
        cairo_line_to(cr, 148 + (i % 2) * 8, y - 14);
    }
    stroke_color(cr, rgb(0xff5e3a), 9);
    cairo_restore(cr);
    // Outlined last and without the clip, so the line keeps its full width and covers the rim of
    // the colour.
    shape();
    stroke_inked(cr, 1.2);
    in_box(
        cr, 188, 186, 118, [&] { crayon(cr, rgb(0xff5e3a)); }, -0.75 * kPi);
}

void goose_race(cairo_t* cr) {
    for (int i = 0; i < 5; ++i) {
        constexpr std::array<unsigned, 5> kSquares = {0xff6b6b, 0xffd23f, 0x5b8def, 0xff9f1c,
                                                      0x9b5de5};
        // Squares 36 wide at steps of 42 leave gaps of 6; the last one spans x = 190 to 226.
        rounded_rect(cr, 22 + i * 42, 196, 36, 30, 8);
        fill_inked(cr, rgb(kSquares[i]));
    }
    in_box(cr, 96, 118, 156, [&] { goose(cr); });
    in_box(
        cr, 192, 126, 84, [&] { die(cr, 5); }, 0.25);
}

void shapes(cairo_t* cr) {
    circle(cr, 78, 80, 40);
    fill_inked(cr, rgb(0xef3e4a));
    rounded_rect(cr, 138, 42, 78, 78, 8);
    fill_inked(cr, rgb(0x3f7ff5));
    cairo_move_to(cr, 78, 136);
    cairo_line_to(cr, 124, 214);
    cairo_line_to(cr, 32, 214);
    cairo_close_path(cr);
    fill_inked(cr, rgb(0x4cd27a));
    star(cr, 178, 176, 48, 21);
    fill_inked(cr, rgb(0xffd23f));
}

void chameleon_catch(cairo_t* cr) {
    // The tongue is drawn first so that the chameleon covers its root and the red ball, centred at
    // (200, 80), covers its tip.
    cairo_move_to(cr, 164, 170);
    cairo_curve_to(cr, 196, 164, 210, 130, 200, 96);
    tube_inked(cr, rgb(0xff7a93), 9);
    in_box(cr, 100, 160, 170, [&] { chameleon(cr); });
    in_box(cr, 200, 80, 50, [&] { ball(cr, rgb(0xef3e4a)); });
    in_box(cr, 62, 62, 40, [&] { ball(cr, rgb(0xffd23f)); });
    in_box(cr, 132, 54, 34, [&] { ball(cr, rgb(0x3f7ff5)); });
}

void space(cairo_t* cr) {
    constexpr std::array<std::array<double, 3>, 7> kStars = {{{44, 56, 10},
                                                              {200, 40, 8},
                                                              {216, 120, 11},
                                                              {52, 150, 7},
                                                              {104, 36, 6},
                                                              {60, 214, 9},
                                                              {176, 212, 7}}};
    for (auto [x, y, r] : kStars) {
        star(cr, x, y, r, r * 0.45);
        fill_flat(cr, rgb(0xffe066));
    }
    circle(cr, 202, 196, 26);
    fill_inked(cr, rgb(0xff9f1c));
    in_box(
        cr, 124, 132, 176, [&] { rocket(cr); }, kPi / 4);
}

void jigsaw(cairo_t* cr) {
    in_box(cr, 100, 122, 150, [&] { puzzle_piece(cr, rgb(0xef3e4a)); });
    in_box(
        cr, 176, 176, 104, [&] { puzzle_piece(cr, rgb(0x3f7ff5)); }, 0.35);
    in_box(
        cr, 190, 70, 70, [&] { puzzle_piece(cr, rgb(0xffd23f)); }, -0.4);
}

void counting(cairo_t* cr) {
    constexpr std::array<unsigned, 3> kColours = {0xef3e4a, 0x4cd27a, 0x3f7ff5};
    constexpr std::array<const char*, 3> kDigits = {"1", "2", "3"};
    for (int n = 1; n <= 3; ++n) {
        // The rows fall at y = 60, 128 and 196. Row n has n apples, so the third puts them at x =
        // 102, 152 and 202. The arrays count from 0, hence n - 1.
        double y = 60 + (n - 1) * 68;
        text_centered(cr, kDigits[n - 1], 52, y, 40, rgb(kColours[n - 1]));
        for (int k = 0; k < n; ++k) in_box(cr, 102 + k * 50, y + 2, 44, [&] { apple(cr); });
    }
}

void pixels(cairo_t* cr) {
    // Each string must hold ten characters, since the loops below read columns 0 to 9 of ten rows.
    constexpr std::array<const char*, 10> kHeart = {
        "..........", ".XX....XX.", "XXXX..XXXX", "XXXXXXXXXX", "XXXXXXXXXX",
        ".XXXXXXXX.", "..XXXXXX..", "...XXXX...", "....XX....", ".........."};
    // Five cells of 17 put the left edge 85 before the middle, centring the 170-wide grid. The
    // same value is used for the top.
    constexpr double kCell = 17, kLeft = kMid - 5 * kCell;
    cairo_rectangle(cr, kLeft, kLeft, 10 * kCell, 10 * kCell);
    fill_inked(cr, kWhite);
    // All the marked cells are gathered into one path and filled together, so neighbouring cells
    // join without seams.
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col)
            if (kHeart[row][col] == 'X')
                cairo_rectangle(cr, kLeft + col * kCell, kLeft + row * kCell, kCell, kCell);
    fill_flat(cr, rgb(0xef3e4a));
    // Only the nine inner lines each way are drawn here; the outer frame comes last and covers
    // their ends.
    for (int i = 1; i < 10; ++i) {
        cairo_move_to(cr, kLeft + i * kCell, kLeft);
        cairo_line_to(cr, kLeft + i * kCell, kLeft + 10 * kCell);
        cairo_move_to(cr, kLeft, kLeft + i * kCell);
        cairo_line_to(cr, kLeft + 10 * kCell, kLeft + i * kCell);
    }
    stroke_color(cr, rgb(0x3b2f4f, 0.35), 1.5);
    cairo_rectangle(cr, kLeft, kLeft, 10 * kCell, 10 * kCell);
    stroke_inked(cr);
}

void sizes(cairo_t* cr) {
    cairo_move_to(cr, 26, 214);
    cairo_line_to(cr, 230, 214);
    stroke_inked(cr, 1.2);
    constexpr std::array<std::array<double, 2>, 3> kTrees = {{{52, 58}, {110, 92}, {182, 136}}};
    // The centre is raised by 0.48 of the size rather than half, so each box dips slightly below
    // the ground line at 214. For size 136 the centre is at 148.72 and the bottom at 216.72.
    for (auto [x, size] : kTrees) in_box(cr, x, 214 - 0.48 * size, size, [&] { tree(cr); });
}

void sequence(cairo_t* cr) {
    constexpr double y = 128, r = 19;
    for (int i = 0; i < 4; ++i) {
        // The shapes are centred at x = 40, 84, 128 and 172. The last ends at 191, just short of
        // the empty slot at 196.
        double x = 40 + i * 44;
        if (i % 2 == 0) {
            circle(cr, x, y, r);
            fill_inked(cr, rgb(0xef3e4a));
        } else {
            rounded_rect(cr, x - r, y - r, 2 * r, 2 * r, 4);
            fill_inked(cr, rgb(0x3f7ff5));
        }
    }
    rounded_rect(cr, 196, y - 24, 44, 48, 10);
    fill_flat(cr, kWhite);
    rounded_rect(cr, 196, y - 24, 44, 48, 10);
    // cairo_save does not store the path, so the box built above is still there to be stroked; the
    // pair only keeps the dashes away from later lines.
    cairo_save(cr);
    static const double kDash[] = {7, 7};
    cairo_set_dash(cr, kDash, 2, 0);
    stroke_inked(cr, 0.7);
    cairo_restore(cr);
    text_centered(cr, "?", 218, y, 30, rgb(0x9b5de5), false);
    // Shaft and head share one path and one stroke, so the translucent white does not get denser
    // where they meet.
    cairo_move_to(cr, 30, 178);
    cairo_line_to(cr, 190, 178);
    cairo_move_to(cr, 176, 166);
    cairo_line_to(cr, 192, 178);
    cairo_line_to(cr, 176, 190);
    stroke_color(cr, rgb(0xffffff, 0.9), 8);
}

void solar(cairo_t* cr) {
    constexpr double sx = 40, sy = 150;
    // Only the right half of each orbit is drawn, as the sun sits close to the left edge. The
    // radii must match the orbit values in kPlanets, or the planets leave their lines.
    for (double r : {78.0, 130.0, 184.0}) {
        cairo_arc(cr, sx, sy, r, -kPi / 2, kPi / 2);
        stroke_color(cr, rgb(0xffffff, 0.45), 3);
    }
    circle(cr, sx, sy, 46);
    fill_inked(cr, rgb(0xffd23f));
    struct Planet {
        double orbit, angle, radius;
        unsigned colour;
    };
    constexpr std::array<Planet, 3> kPlanets = {
        {{78, -0.55, 13, 0x3fa7f5}, {130, 0.2, 11, 0xef3e4a}, {184, -0.42, 18, 0xff9f1c}}};
    for (const Planet& p : kPlanets) {
        // Negative angles lie above the sun. The first planet, with orbit 78 and angle -0.55,
        // lands near (106.5, 109.2).
        double x = sx + p.orbit * std::cos(p.angle), y = sy + p.orbit * std::sin(p.angle);
        // Only the planet of radius 18 passes this test. Its ring reaches 34.2 to each side and is
        // drawn before the disc, which hides the middle and leaves the ends showing.
        if (p.radius > 15) {
            ellipse(cr, x, y, p.radius * 1.9, p.radius * 0.55);
            stroke_color(cr, rgb(0xffe9a8), 5);
        }
        circle(cr, x, y, p.radius);
        fill_inked(cr, rgb(p.colour));
    }
}

void piano(cairo_t* cr) {
    constexpr int kKeys = 6;
    constexpr double left = 32, top = 122, keyW = 32, keyH = 96;
    for (int i = 0; i < kKeys; ++i) {
        rounded_rect(cr, left + i * keyW, top, keyW, keyH, 6);
        fill_inked(cr, kWhite);
    }
    // Black keys are centred on the joins between white keys: for i = 1 the join is at x = 64 and
    // the key spans 54 to 74. Join 3 has none, as between E and F on a keyboard starting at C.
    for (int i : {1, 2, 4, 5}) {
        rounded_rect(cr, left + i * keyW - 10, top, 20, 58, 4);
        fill_inked(cr, rgb(0x3b2f4f));
    }
    in_box(
        cr, 84, 72, 80, [&] { note(cr, rgb(0xef3e4a)); }, -0.15);
    in_box(
        cr, 172, 64, 66, [&] { note(cr, rgb(0x3f7ff5)); }, 0.15);
}

void bus_route(cairo_t* cr) {
    // All four roads form one path, so their crossings merge when it is stroked. It is built
    // twice, for the road surface and for the dashed centre lines.
    auto roads = [&] {
        cairo_move_to(cr, 8, 196);
        cairo_line_to(cr, 248, 196);
        cairo_move_to(cr, 8, 104);
        cairo_line_to(cr, 248, 104);
        cairo_move_to(cr, 60, 8);
        cairo_line_to(cr, 60, 248);
        cairo_move_to(cr, 150, 8);
        cairo_line_to(cr, 150, 248);
    };
    roads();
    tube_inked(cr, rgb(0x8d93a6), 26);
    roads();
    cairo_save(cr);
    static const double kDash[] = {10, 12};
    cairo_set_dash(cr, kDash, 2, 0);
    cairo_set_line_width(cr, 3.5);
    set_color(cr, kWhite);
    cairo_stroke(cr);
    cairo_restore(cr);
    in_box(cr, 204, 54, 88, [&] { school(cr); });
    in_box(cr, 80, 190, 92, [&] { bus(cr); });
}

using Drawing = void (*)(cairo_t*);
// Entry i belongs to game i + 1 and pairs with entry i of kBackgrounds, so both tables must be
// reordered together. A missing entry would still compile but leave a null pointer at the end.
constexpr std::array<Drawing, kGameCount> kDrawings = {
    tracing,  memory, colouring, goose_race, shapes, chameleon_catch, space,    jigsaw,
    counting, pixels, sizes,     sequence,   solar,  piano,           bus_route};
constexpr std::array<unsigned, kGameCount> kBackgrounds = {
    0x8fd3ff, 0xd7a6ff, 0xffe27a, 0x9be37a, 0x8ee6d8, 0xa8e0ff, 0x2b2d6e, 0xffb35c,
    0xffb3c7, 0xc9b8ff, 0xffd29a, 0xa5f0ff, 0x1f2a5a, 0xb9f3a6, 0x8ddc6a};

}  // namespace

void game_button(cairo_t* cr, int game) {
    // Both tables are indexed without a range check, so callers must keep to the range of game
    // numbers.
    const int i = game - 1;
    set_ink_width(8);
    rounded_rect(cr, 8, 8, kButtonSize - 16, kButtonSize - 16, 56);
    // The rounded square is used three times: for the background, for the clip and for the
    // outline. The copy must be destroyed at the end.
    cairo_path_t* frame = cairo_copy_path(cr);
    fill_flat(cr, rgb(kBackgrounds[i]));
    cairo_save(cr);
    cairo_append_path(cr, frame);
    cairo_clip(cr);
    set_ink_width(6);
    kDrawings[i](cr);
    cairo_restore(cr);
    // cairo_restore removes the clip but not the ink width, which is set without the context. The
    // picture left it at 6 or at a value of its own, so the frame sets 8 again.
    set_ink_width(8);
    cairo_append_path(cr, frame);
    stroke_inked(cr);
    cairo_path_destroy(frame);
}

}  // namespace menu
