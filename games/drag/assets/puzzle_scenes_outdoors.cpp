// Outdoor pictures: a castle, a rainbow, a garden, a house, a snowman, the beach.
#include <array>
#include <cmath>

#include "art/motifs.h"
#include "games/drag/assets/puzzle_scenes.h"

namespace scenes {

namespace {

using namespace art;

// Draws six outdoor pictures with cairo, back to front: the sky first, then distant things, then
// what stands before them, so the order of calls decides what hides what. Motifs such as flower or
// cloud are placed by in_box with a centre and a size; the rest is built as a path that the next
// fill or stroke call paints. Coordinates are fixed numbers with y growing downwards, and kSize
// marks the right and bottom edges. The scenes share only cr, so a clip or line width changed on
// it has to be restored before the next shape.
void tower(cairo_t* cr, double x, double top, double w, double bottom, Color wall, Color roof,
           Color flag) {
    cairo_move_to(cr, x + w / 2, top - w * 1.05);
    cairo_line_to(cr, x + w / 2, top - w * 1.45);
    stroke_inked(cr);
    polygon(cr, {{x + w / 2, top - w * 1.45},
                 {x + w / 2 + w * 0.4, top - w * 1.33},
                 {x + w / 2, top - w * 1.2}});
    fill_inked(cr, flag);
    cairo_rectangle(cr, x, top, w, bottom - top);
    fill_inked(cr, wall);
    // Painted after the wall so that its foot, 4 below top, covers the wall's upper edge. Its tip
    // is where the flagpole starts: with top 260 and w 120 the tip is at 134 and the pole ends at
    // 86.
    polygon(cr, {{x - w * 0.15, top + 4}, {x + w / 2, top - w * 1.05}, {x + w * 1.15, top + 4}});
    fill_inked(cr, roof);
    // The corner radius is half the window's width, which makes both ends round; 0.32 plus half of
    // 0.36 centres it in the tower.
    rounded_rect(cr, x + w * 0.32, top + w * 0.45, w * 0.36, w * 0.6, w * 0.18);
    fill_inked(cr, rgb(0x5b3f8f));
}

void pine(cairo_t* cr, double x, double base, double h) {
    cairo_rectangle(cr, x - h * 0.06, base - h * 0.15, h * 0.12, h * 0.15);
    fill_inked(cr, rgb(0x9c6b3f));
    // Tiers go from the lowest and widest to the top, each overlapping the one below. With base
    // 520 and h 330, the first spans 338.5 to 480.4 and the second 265.9 to 407.8. The trunk
    // starts 0.15 h above base, so the first tier's foot at 0.12 h hides its top.
    for (int i = 0; i < 3; ++i) {
        const double top = base - h * (0.55 + 0.22 * i), w = h * (0.42 - 0.1 * i);
        const double foot = base - h * (0.12 + 0.22 * i);
        polygon(cr, {{x, top}, {x + w, foot}, {x - w, foot}});
        fill_inked(cr, rgb(0x2f9e55));
        // Using 0.35 for both width and height keeps the snow cap's sides exactly on the tier's
        // slopes.
        polygon(cr, {{x, top},
                     {x + w * 0.35, top + (foot - top) * 0.35},
                     {x - w * 0.35, top + (foot - top) * 0.35}});
        fill_flat(cr, kWhite);
    }
}

}  // namespace

void castle(cairo_t* cr) {
    sky(cr, rgb(0x8fd3ff), rgb(0xeaf8ff));
    in_box(cr, 600, 90, 140, [&] { cloud(cr); });
    in_box(cr, 110, 80, 120, [&] { cloud(cr); });
    ground(cr, 520, 24, 1.2, 2.5, rgb(0x7ed957));
    const Color wall = rgb(0xf7a8d0), towerWall = rgb(0xf28cc0), roof = rgb(0x7b6cf6);
    // Crenellated wall between the towers.
    for (int i = 0; i < 7; ++i) {
        cairo_rectangle(cr, 180 + i * 52, 300, 30, 34);
        fill_inked(cr, wall);
    }
    cairo_rectangle(cr, 170, 330, 365, 250);
    fill_inked(cr, wall);
    // This tower ends at 340, just below the wall's top, so it seems to rise from behind the gate.
    // The side towers run down to 580 and cover the wall's ends at 170 and 535.
    tower(cr, 290, 220, 125, 340, towerWall, roof, rgb(0xffd23f));
    tower(cr, 90, 260, 120, 580, towerWall, roof, rgb(0xef3e4a));
    tower(cr, 495, 260, 120, 580, towerWall, roof, rgb(0x4cd27a));
    cairo_move_to(cr, 295, 580);
    cairo_line_to(cr, 295, 470);
    // With y pointing down, going from kPi to 2 * kPi passes over the top. Centre 352.5 and radius
    // 57.5 meet the gate's sides at 295 and 410.
    cairo_arc(cr, 352.5, 470, 57.5, kPi, 2 * kPi);
    cairo_line_to(cr, 410, 580);
    cairo_close_path(cr);
    fill_inked(cr, rgb(0x9c6b3f));
    // The three plank lines gather in one path and are stroked together. They start at 440, below
    // the arch, which at x 322 is at about 421.
    for (double x : {322.0, 352.0, 382.0}) {
        cairo_move_to(cr, x, 440);
        cairo_line_to(cr, x, 580);
    }
    stroke_inked(cr, 0.8);
    polygon(cr, {{295, 580}, {410, 580}, {470, kSize + 10}, {235, kSize + 10}});
    fill_inked(cr, rgb(0xf2d29b));
    for (auto [x, y] : {std::array<double, 2>{60, 640}, {640, 630}, {150, 680}})
        in_box(cr, x, y, 90, [&] { flower(cr, rgb(0xff6fb5)); });
}

void rainbow(cairo_t* cr) {
    sky(cr, rgb(0x6cc4ff), rgb(0xd2f0ff));
    in_box(cr, 620, 90, 130, [&] { sun(cr); });
    constexpr std::array<unsigned, 7> kBands = {0xef3e4a, 0xff8c1a, 0xffd23f, 0x4cd27a,
                                                0x3fa7f5, 0x5b5fd6, 0x9b5de5};
    constexpr double cx = 352.5, cy = 620, outer = 330, band = 38;
    cairo_arc(cr, cx, cy, outer + 2, kPi, 2 * kPi);
    stroke_inked(cr, 1.0);
    for (size_t i = 0; i < kBands.size(); ++i) {
        // The radius is the middle of the band, since a stroke spreads to both sides: 311 for the
        // first band, 83 for the last. The path survives cairo_save, which covers the line width
        // and colour but not the path.
        cairo_arc(cr, cx, cy, outer - band * (i + 0.5), kPi, 2 * kPi);
        cairo_save(cr);
        // One unit wider than the spacing, so neighbouring bands overlap and no sky shows through
        // the seams.
        cairo_set_line_width(cr, band + 1);
        set_color(cr, rgb(kBands[i]));
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Inner edge line at radius 62, just inside the last band, which ends at 63.5.
    cairo_arc(cr, cx, cy, outer - band * kBands.size() - 2, kPi, 2 * kPi);
    stroke_inked(cr, 1.0);
    // The arcs end at 620, so the ground and the two big clouds have to come after them to cover
    // the feet.
    ground(cr, 610, 22, 0.6, 3, rgb(0x7ed957));
    in_box(cr, 70, 590, 250, [&] { cloud(cr); });
    in_box(cr, 640, 590, 250, [&] { cloud(cr); });
    in_box(cr, 352, 668, 70, [&] { flower(cr, rgb(0xff6fb5)); });
    in_box(cr, 250, 675, 60, [&] { flower(cr, rgb(0xffd23f)); });
    in_box(cr, 460, 675, 64, [&] { flower(cr, rgb(0x9b5de5)); });
}

void garden(cairo_t* cr) {
    sky(cr, rgb(0x8fd8ff), rgb(0xe6f8ff));
    in_box(cr, 100, 90, 150, [&] { sun(cr); });
    in_box(cr, 420, 80, 130, [&] { cloud(cr); });
    for (int i = 0; i < 10; ++i) {
        // Pickets are 50 wide with gaps of 25, from -10 to 715. Their feet at 420 are hidden by
        // the ground, which is painted later around 400.
        const double x = i * 75 - 10;
        polygon(cr, {{x, 420}, {x, 270}, {x + 25, 245}, {x + 50, 270}, {x + 50, 420}});
        fill_inked(cr, kWhite);
    }
    // Starts and ends 20 outside the picture, which keeps the outlined ends of the rail out of
    // view.
    cairo_rectangle(cr, -20, 300, kSize + 40, 24);
    fill_inked(cr, kWhite);
    ground(cr, 400, 12, 0.4, 3, rgb(0x7ed957));
    struct Bloom {
        double x, y, size;
        unsigned petals;
    };
    // The four rear blooms come before the three nearer ones at 630 to 650; a new bloom belongs in
    // the list by depth, as later ones cover earlier ones.
    constexpr std::array<Bloom, 7> kBlooms = {{{90, 470, 190, 0xff6fb5},
                                               {250, 520, 170, 0xef3e4a},
                                               {420, 470, 200, 0x9b5de5},
                                               {600, 520, 190, 0xff9f1c},
                                               {160, 630, 160, 0x3fa7f5},
                                               {360, 640, 150, 0xffd23f},
                                               {560, 650, 160, 0xff7eb6}}};
    for (const Bloom& b : kBlooms) in_box(cr, b.x, b.y, b.size, [&] { flower(cr, rgb(b.petals)); });
    in_box(
        cr, 560, 190, 160, [&] { butterfly(cr); }, 0.25);
    in_box(
        cr, 250, 180, 90, [&] { butterfly(cr); }, -0.3);
}

void home(cairo_t* cr) {
    sky(cr, rgb(0x74c8ff), rgb(0xdff5ff));
    in_box(cr, 620, 90, 150, [&] { sun(cr); });
    in_box(cr, 120, 90, 150, [&] { cloud(cr); });
    in_box(cr, 420, 60, 100, [&] { cloud(cr); });
    ground(cr, 480, 18, 0.8, 2.5, rgb(0x7ed957));
    in_box(cr, 600, 380, 280, [&] { tree(cr); });
    in_box(cr, 290, 330, 440, [&] { house(cr); });
    // Centred on x 290 like the house and painted after it, the path widens from 56 at the door to
    // 220 beyond the lower edge.
    polygon(cr, {{262, 524}, {318, 524}, {400, kSize + 10}, {180, kSize + 10}});
    fill_inked(cr, rgb(0xf2d29b));
    // Colours travel as double beside the coordinates; a 24-bit value fits exactly, so the cast
    // back to unsigned loses nothing. Capturing the structured binding c in the lambda needs
    // C++20.
    for (auto [x, y, c] : {std::array<double, 3>{60, 600, 0xff6fb5},
                           {120, 660, 0xffd23f},
                           {520, 620, 0x9b5de5},
                           {630, 650, 0xef3e4a}})
        in_box(cr, x, y, 100, [&] { flower(cr, rgb(unsigned(c))); });
}

void snowman(cairo_t* cr) {
    sky(cr, rgb(0x8fcfff), rgb(0xe3f4ff));
    ground(cr, 470, 20, 0.5, 2.5, rgb(0xf4fbff));
    pine(cr, 110, 520, 330);
    pine(cr, 610, 500, 300);
    const Color snow = rgb(0xffffff);
    // From the bottom ball up, so each ball overlaps the one below: the lowest starts at 445 while
    // the middle one reaches down to 492.
    for (auto [y, r] : {std::array<double, 2>{570, 125}, {400, 92}, {262, 70}}) {
        circle(cr, 352, y, r);
        fill_inked(cr, snow);
    }
    // side mirrors the arm about x 352. The arm starts 85 out, just inside the middle ball's edge,
    // and the twig starts at (160, 340), a point exactly on the arm.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 352 + side * 85, 390);
        cairo_line_to(cr, 352 + side * 190, 320);
        cairo_move_to(cr, 352 + side * 160, 340);
        cairo_line_to(cr, 352 + side * 175, 300);
        tube_inked(cr, rgb(0x9c6b3f), 10);
    }
    // Scarf, hat, face, buttons.
    cairo_move_to(cr, 292, 322);
    cairo_curve_to(cr, 330, 345, 375, 345, 412, 322);
    tube_inked(cr, rgb(0xef3e4a), 26);
    cairo_move_to(cr, 385, 335);
    cairo_line_to(cr, 395, 400);
    tube_inked(cr, rgb(0xef3e4a), 24);
    rounded_rect(cr, 270, 192, 165, 22, 8);
    fill_inked(cr, rgb(0x3b3f66));
    // The crown reaches down to 202, over the brim's top edge at 192, and so must follow the brim.
    // The blue band ends at 190, just above it.
    rounded_rect(cr, 300, 110, 105, 92, 8);
    fill_inked(cr, rgb(0x3b3f66));
    cairo_rectangle(cr, 300, 172, 105, 18);
    fill_flat(cr, rgb(0x3fa7f5));
    for (double x : {327.0, 377.0}) {
        circle(cr, x, 250, 9);
        fill_flat(cr, kInk);
    }
    polygon(cr, {{352, 266}, {420, 282}, {352, 286}});
    fill_inked(cr, rgb(0xff8c1a));
    // Gives seven dots, at angles 0.35 to 2.75. The sine is positive there and y grows downwards,
    // so the row sags into a smile.
    for (double a = 0.35; a < kPi - 0.3; a += 0.4) {
        circle(cr, 352 + 38 * std::cos(a), 278 + 26 * std::sin(a), 4.5);
        fill_flat(cr, kInk);
    }
    for (double y : {380.0, 430.0, 530.0}) {
        circle(cr, 352, y, 11);
        fill_inked(cr, rgb(0x3b3f66));
    }
    Scatter s(11);
    for (int i = 0; i < 36; ++i) {
        // Separate initialisers run left to right, which fixes the order of the draws. As
        // arguments of a single call their order would be unspecified, and the snow could differ
        // between compilers.
        double x = s.next(0, kSize), y = s.next(0, kSize * 0.7), r = s.next(4, 9);
        circle(cr, x, y, r);
        fill_flat(cr, rgb(0xffffff, 0.9));
    }
}

void beach(cairo_t* cr) {
    sky(cr, rgb(0x5fc0ff), rgb(0xcfeeff));
    in_box(cr, 110, 100, 170, [&] { sun(cr); });
    in_box(cr, 560, 80, 140, [&] { cloud(cr); });
    // Sea first, then sand from 420 down over it; the same wavy fill serves for both.
    ground(cr, 300, 8, 0, 4, rgb(0x2f8fe0));
    ground(cr, 420, 16, 1.0, 2, rgb(0xffe08a));
    // Sandcastle.
    const Color sand = rgb(0xf2c572);
    for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, 60 + i * 62, 430, 36, 34);
        fill_inked(cr, sand);
    }
    cairo_rectangle(cr, 60, 460, 220, 170);
    fill_inked(cr, sand);
    cairo_move_to(cr, 145, 630);
    cairo_line_to(cr, 145, 570);
    cairo_arc(cr, 170, 570, 25, kPi, 2 * kPi);
    cairo_line_to(cr, 195, 630);
    cairo_close_path(cr);
    fill_inked(cr, rgb(0xc9954c));
    cairo_move_to(cr, 170, 430);
    cairo_line_to(cr, 170, 370);
    stroke_inked(cr);
    polygon(cr, {{170, 370}, {215, 385}, {170, 400}});
    fill_inked(cr, rgb(0xef3e4a));
    // Umbrella.
    cairo_move_to(cr, 500, 140);
    cairo_line_to(cr, 500, 600);
    tube_inked(cr, rgb(0xf4f6fb), 12);
    // Canopy: panels meet at the top, with a scalloped hem.
    constexpr int kPanels = 6;
    constexpr double top = 150, hem = 270, half = 200, cx = 500;
    for (int i = 0; i < kPanels; ++i) {
        // half is a double, so the division keeps its fraction: panel 0 runs from 300 to about
        // 366.7. One panel's x1 is the next one's x0, and both edges use the same control points,
        // so neighbours meet without a gap.
        const double x0 = cx - half + 2 * half * i / kPanels;
        const double x1 = cx - half + 2 * half * (i + 1) / kPanels;
        cairo_move_to(cr, cx, top);
        cairo_curve_to(cr, cx + (x0 - cx) * 0.55, top, x0, top + 40, x0, hem);
        // Control points 22 above the hem lift the middle of the scallop by three quarters of
        // that, 16.5.
        cairo_curve_to(cr, x0 + 10, hem - 22, x1 - 10, hem - 22, x1, hem);
        cairo_curve_to(cr, x1, top + 40, cx + (x1 - cx) * 0.55, top, cx, top);
        cairo_close_path(cr);
        fill_inked(cr, i % 2 ? kWhite : rgb(0xef3e4a));
    }
    // Bucket and beach ball.
    polygon(cr, {{350, 560}, {440, 560}, {425, 650}, {365, 650}});
    fill_inked(cr, rgb(0x3f7ff5));
    cairo_arc(cr, 395, 560, 42, kPi, 2 * kPi);
    stroke_inked(cr);
    const double bx = 620, by = 600, br = 65;
    circle(cr, bx, by, br);
    fill_inked(cr, kWhite);
    // The clip keeps the stripes inside the ball. cairo_clip can only narrow the region, so the
    // save and restore pair is what lets later shapes paint outside it.
    cairo_save(cr);
    circle(cr, bx, by, br);
    cairo_clip(cr);
    constexpr std::array<unsigned, 3> kBall = {0xef3e4a, 0xffd23f, 0x3f7ff5};
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, bx, by - br);
        // Each stripe runs from the top pole to the bottom one and back along a second curve. i
        // shifts both curves by 58.5, so the control points lie at -65 and -39 from the centre for
        // the first stripe and at 52 and 78 for the last.
        cairo_curve_to(cr, bx - br + i * br * 0.9, by - br * 0.3, bx - br + i * br * 0.9,
                       by + br * 0.3, bx, by + br);
        cairo_curve_to(cr, bx - br * 0.6 + i * br * 0.9, by + br * 0.3,
                       bx - br * 0.6 + i * br * 0.9, by - br * 0.3, bx, by - br);
        fill_flat(cr, rgb(kBall[i]));
    }
    cairo_restore(cr);
    // Outlined again because the flat stripes paint over the inner part of the first outline.
    circle(cr, bx, by, br);
    stroke_inked(cr);
}

}  // namespace scenes
