// Pictures of things that go: a sailing boat, a rocket, a train, a car, balloons, a plane.
#include <array>
#include <cmath>

#include "art/motifs.h"
#include "games/drag/assets/puzzle_scenes.h"

namespace scenes {

namespace {

using namespace art;

// Draws six travel pictures with cairo, each from the sky forward, so a later shape covers an
// earlier one. Helpers build the repeated parts (gulls, water, wheels, hot-air balloons) from a
// position and a size, and in_box places the ready motifs. Several scenes depend on splitting an
// object's surroundings into layers: water behind and before the boat, a ring behind and before
// the planet. Everything goes through the shared cr, where clips and transforms are undone by
// cairo_restore before the next part is painted.
void gull(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x - s, y);
    cairo_curve_to(cr, x - s * 0.6, y - s * 0.6, x - s * 0.2, y - s * 0.5, x, y);
    cairo_curve_to(cr, x + s * 0.2, y - s * 0.5, x + s * 0.6, y - s * 0.6, x + s, y);
    stroke_inked(cr, 1.0);
}

// Fills from a sine line down past the lower edge. top is the middle of the line and amp its
// swing, so 430 and 10 give 420 to 440; waves counts the periods across kSize and may be
// fractional.
void wave_band(cairo_t* cr, double top, double amp, double waves, Color c) {
    cairo_move_to(cr, -20, kSize + 20);
    for (int i = 0; i <= 80; ++i) {
        // 81 points from -20 to kSize + 20; running past the edges keeps the outline of the sides
        // out of the picture.
        double x = -20 + (kSize + 40) * i / 80.0;
        cairo_line_to(cr, x, top + amp * std::sin(waves * 2 * kPi * x / kSize));
    }
    cairo_line_to(cr, kSize + 20, kSize + 20);
    cairo_close_path(cr);
    fill_inked(cr, c);
}

void wheel(cairo_t* cr, double x, double y, double r) {
    circle(cr, x, y, r);
    fill_inked(cr, rgb(0x3d3d4e));
    circle(cr, x, y, r * 0.45);
    fill_inked(cr, rgb(0xd5dbe4));
}

void balloon(cairo_t* cr, double cx, double cy, double r, Color a, Color b) {
    // Only builds the path. Filling, clipping and stroking use a path up, so it is built anew for
    // each of the three.
    auto envelope = [&] {
        cairo_move_to(cr, cx, cy + r * 1.35);
        cairo_curve_to(cr, cx - r * 0.5, cy + r * 1.0, cx - r * 1.05, cy + r * 0.5, cx - r, cy);
        cairo_arc(cr, cx, cy, r, kPi, 2 * kPi);
        cairo_curve_to(cr, cx + r * 1.05, cy + r * 0.5, cx + r * 0.5, cy + r * 1.0, cx,
                       cy + r * 1.35);
        cairo_close_path(cr);
    };
    // The basket is 0.36 r high, so the whole balloon reaches from cy - r to cy + 1.98 r. With cy
    // 250 and r 160 the basket starts at 509.2 and ends at about 567.
    const double basketY = cy + r * 1.62;
    for (double dx : {-0.32, 0.32}) {
        cairo_move_to(cr, cx + dx * r * 0.7, cy + r * 1.25);
        cairo_line_to(cr, cx + dx * r * 0.6, basketY);
    }
    stroke_inked(cr, 0.8);
    rounded_rect(cr, cx - r * 0.28, basketY, r * 0.56, r * 0.36, r * 0.06);
    fill_inked(cr, rgb(0xb07a45));
    envelope();
    fill_flat(cr, a);
    cairo_save(cr);
    envelope();
    cairo_clip(cr);
    // Gores: curved stripes meeting at the top and the bottom.
    for (double k : {-0.55, 0.55}) {
        cairo_move_to(cr, cx, cy - r);
        cairo_curve_to(cr, cx + k * r * 1.2, cy - r * 0.6, cx + k * r * 1.2, cy + r * 0.8, cx,
                       cy + r * 1.35);
        cairo_curve_to(cr, cx + k * r * 0.4, cy + r * 0.8, cx + k * r * 0.4, cy - r * 0.6, cx,
                       cy - r);
        cairo_close_path(cr);
        fill_flat(cr, b);
    }
    cairo_restore(cr);
    // After the restore, so the clip does not cut off the outer half of the outline, and after the
    // stripes, which would cover its inner half.
    envelope();
    stroke_inked(cr);
    ellipse(cr, cx - r * 0.5, cy - r * 0.45, r * 0.12, r * 0.22);
    fill_flat(cr, rgb(0xffffff, 0.45));
}

}  // namespace

void sailing(cairo_t* cr) {
    sky(cr, rgb(0x62c0ff), rgb(0xd6f1ff));
    in_box(cr, 110, 110, 180, [&] { sun(cr); });
    in_box(cr, 430, 90, 150, [&] { cloud(cr); });
    in_box(cr, 640, 200, 110, [&] { cloud(cr); });
    gull(cr, 250, 200, 26);
    gull(cr, 310, 240, 20);
    // The far water, painted before the boat; the nearer bands follow after it.
    wave_band(cr, 430, 10, 3, rgb(0x2f8fe0));
    // Mast, sails and hull.
    cairo_rectangle(cr, 344, 150, 14, 300);
    fill_inked(cr, rgb(0x9c6b3f));
    polygon(cr, {{344, 138}, {390, 152}, {344, 166}});
    fill_inked(cr, rgb(0xff6b35));
    // The sails stop at 366 and 336, leaving 8 units free on either side of the mast, which spans
    // 344 to 358.
    cairo_move_to(cr, 366, 170);
    cairo_curve_to(cr, 430, 240, 500, 330, 540, 410);
    cairo_line_to(cr, 366, 410);
    cairo_close_path(cr);
    fill_inked(cr, kWhite);
    polygon(cr, {{336, 190}, {336, 410}, {200, 410}});
    fill_inked(cr, rgb(0xffd23f));
    polygon(cr, {{170, 420}, {560, 420}, {500, 510}, {230, 510}});
    fill_inked(cr, rgb(0xef3e4a));
    // At y 450 the slanting hull sides are exactly at 190 and 540, so the stripe ends on them.
    // Moving it up or down means new end points.
    cairo_move_to(cr, 190, 450);
    cairo_line_to(cr, 540, 450);
    stroke_color(cr, kWhite, 12);
    for (double x : {280.0, 350.0, 420.0}) {
        circle(cr, x, 480, 13);
        fill_inked(cr, rgb(0xbfeaff));
    }
    // Swings between 486 and 514, lapping over the hull's bottom edge at 510 so the boat sits in
    // the water.
    wave_band(cr, 500, 14, 4, rgb(0x3fa7f5));
    wave_band(cr, 600, 12, 3.5, rgb(0x2b7fd4));
    in_box(
        cr, 600, 440, 130, [&] { fish(cr, rgb(0xff9f1c)); }, -0.6);
    wave_band(cr, 655, 10, 5, rgb(0x1f6fc4));
}

void space(cairo_t* cr) {
    sky(cr, rgb(0x1b1f5e), rgb(0x41308a));
    Scatter s(7);
    for (int i = 0; i < 40; ++i) {
        // The draws for x, y and r happen in this order and the one for the turn comes last;
        // reordering them or adding one gives a different sky.
        double x = s.next(0, kSize), y = s.next(0, kSize), r = s.next(5, 13);
        star(cr, x, y, r, r * 0.45, 5, s.next(0, 1));
        fill_flat(cr, rgb(0xfff3a0));
    }
    // Ringed planet: back half of the ring, planet, front half.
    const double px = 160, py = 170, pr = 100;
    // The arc is flattened to 0.32 of its height and tilted. The path keeps its shape after the
    // restore, and the tube is then stroked with an even width instead of a squashed one.
    auto ring = [&](double from, double to) {
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, -0.35);
        cairo_scale(cr, 1, 0.32);
        cairo_arc(cr, 0, 0, pr * 1.7, from, to);
        cairo_restore(cr);
        tube_inked(cr, rgb(0xffe9a8), 18);
    };
    // Angles from kPi to 2 * kPi are the upper half, which the planet then covers in the middle;
    // the lower half is painted after the planet and passes in front.
    ring(kPi, 2 * kPi);
    circle(cr, px, py, pr);
    fill_inked(cr, rgb(0xff9f4a));
    // The bands are plain rectangles as wide as the planet; the clip trims them to the disc.
    cairo_save(cr);
    circle(cr, px, py, pr);
    cairo_clip(cr);
    for (double y : {-40.0, 10.0, 55.0}) {
        cairo_rectangle(cr, px - pr, py + y, 2 * pr, 18);
        fill_flat(cr, rgb(0xf07c2a));
    }
    cairo_restore(cr);
    ring(0, kPi);
    circle(cr, 590, 120, 45);
    fill_inked(cr, rgb(0x3fb8f5));
    circle(cr, 100, 590, 34);
    fill_inked(cr, rgb(0x4cd27a));
    circle(cr, 600, 600, 120);
    fill_inked(cr, rgb(0xd7dbe6));
    for (auto [x, y, r] :
         {std::array<double, 3>{560, 560, 26}, {640, 620, 18}, {590, 660, 14}, {650, 540, 12}}) {
        circle(cr, x, y, r);
        fill_inked(cr, rgb(0xb6bccb));
    }
    // The last argument is an angle in radians, here 45 degrees.
    in_box(
        cr, 345, 365, 430, [&] { rocket(cr); }, kPi / 4);
}

void train(cairo_t* cr) {
    sky(cr, rgb(0x74c8ff), rgb(0xdaf4ff));
    in_box(cr, 620, 100, 160, [&] { sun(cr); });
    in_box(cr, 150, 90, 150, [&] { cloud(cr); });
    ground(cr, 420, 26, 0.5, 2.5, rgb(0x9be37a));
    ground(cr, 560, 14, 2.0, 3.0, rgb(0x6cc24a));
    // Track.
    for (int i = 0; i < 12; ++i) {
        cairo_rectangle(cr, i * 64 + 6, 612, 30, 26);
        fill_inked(cr, rgb(0x9c6b3f));
    }
    cairo_move_to(cr, -10, 620);
    cairo_line_to(cr, kSize + 10, 620);
    tube_inked(cr, rgb(0xc9ced8), 10);
    // Smoke drifting back from the chimney.
    in_box(cr, 600, 250, 110, [&] { cloud(cr); });
    in_box(cr, 500, 170, 90, [&] { cloud(cr); });
    in_box(cr, 400, 110, 70, [&] { cloud(cr); });
    struct Carriage {
        double x;
        unsigned colour;
    };
    for (Carriage c : {Carriage{20, 0xffc21a}, Carriage{215, 0x4cd27a}}) {
        rounded_rect(cr, c.x, 400, 180, 150, 14);
        fill_inked(cr, rgb(c.colour));
        // Two windows of 58 at offsets 22 and 100 leave a margin of 22 at both ends of the 180
        // wide carriage.
        for (double wx : {c.x + 22, c.x + 100}) {
            rounded_rect(cr, wx, 425, 58, 55, 10);
            fill_inked(cr, rgb(0xbfeaff));
        }
        // Centre plus radius gives 609 here and 611 or 612 for the engine's wheels. A wheel with
        // another radius needs its centre moved as well to stay on the rail.
        wheel(cr, c.x + 45, 575, 34);
        wheel(cr, c.x + 135, 575, 34);
    }
    cairo_move_to(cr, 195, 520);
    cairo_line_to(cr, 420, 520);
    stroke_inked(cr, 1.6);
    // Engine: cab, boiler, chimney.
    cairo_rectangle(cr, 608, 300, 44, 110);
    fill_inked(cr, rgb(0x3d3d4e));
    rounded_rect(cr, 595, 286, 70, 28, 8);
    fill_inked(cr, rgb(0x3d3d4e));
    rounded_rect(cr, 520, 400, 175, 150, 24);
    fill_inked(cr, rgb(0x3f7ff5));
    rounded_rect(cr, 410, 300, 130, 250, 14);
    fill_inked(cr, rgb(0xef3e4a));
    rounded_rect(cr, 395, 280, 160, 36, 12);
    fill_inked(cr, rgb(0x9e2a2b));
    rounded_rect(cr, 435, 335, 80, 70, 12);
    fill_inked(cr, rgb(0xbfeaff));
    // Centred on the boiler's right edge, 520 + 175, so half of the lamp sticks out in front.
    circle(cr, 695, 470, 18);
    fill_inked(cr, rgb(0xffe066));
    wheel(cr, 475, 560, 52);
    wheel(cr, 590, 575, 36);
    wheel(cr, 670, 575, 36);
}

void road(cairo_t* cr) {
    sky(cr, rgb(0x74c8ff), rgb(0xd8f3ff));
    in_box(cr, 100, 100, 160, [&] { sun(cr); });
    in_box(cr, 360, 90, 150, [&] { cloud(cr); });
    in_box(cr, 600, 150, 120, [&] { cloud(cr); });
    ground(cr, 360, 30, 1.0, 2.5, rgb(0x9be37a));
    for (auto [x, y, s] :
         {std::array<double, 3>{70, 330, 150}, {230, 300, 120}, {460, 320, 140}, {640, 310, 170}}) {
        in_box(cr, x, y, s, [&] { tree(cr); });
    }
    // Covers whatever the trees and the hill have below 450, so it must come after them.
    cairo_rectangle(cr, -20, 450, kSize + 40, 200);
    fill_inked(cr, rgb(0x7d8496));
    for (int i = 0; i < 6; ++i) {
        // Dashes of 80 with gaps of 50, centred at 550, halfway across the road; the first starts
        // outside the picture.
        rounded_rect(cr, i * 130 - 20, 542, 80, 16, 8);
        fill_flat(cr, kWhite);
    }
    ground(cr, 660, 6, 0, 3, rgb(0x6cc24a));
    in_box(cr, 350, 470, 480, [&] { car(cr, rgb(0xef3e4a)); });
}

void balloons(cairo_t* cr) {
    sky(cr, rgb(0x5fc3ff), rgb(0xffd9ec));
    in_box(cr, 560, 470, 150, [&] { cloud(cr); });
    in_box(cr, 130, 120, 130, [&] { cloud(cr); });
    ground(cr, 610, 24, 0.3, 2.5, rgb(0x7ed957));
    ground(cr, 660, 14, 2.0, 3.5, rgb(0x5cc93b));
    balloon(cr, 600, 130, 75, rgb(0x3f7ff5), rgb(0x4cd27a));
    balloon(cr, 115, 420, 70, rgb(0x9b5de5), rgb(0xff7eb6));
    // The big balloon is painted last and so lies in front of the two small ones.
    balloon(cr, 340, 250, 160, rgb(0xef3e4a), rgb(0xffd23f));
}

void aeroplane(cairo_t* cr) {
    sky(cr, rgb(0x56b9ff), rgb(0xd9f3ff));
    in_box(cr, 610, 90, 150, [&] { sun(cr); });
    in_box(cr, 120, 110, 160, [&] { cloud(cr); });
    in_box(cr, 560, 560, 190, [&] { cloud(cr); });
    in_box(cr, 150, 560, 140, [&] { cloud(cr); });
    ground(cr, 650, 18, 0.8, 3, rgb(0x7ed957));
    const Color red = rgb(0xef3e4a), body = rgb(0xf4f6fb);
    // Far wing, tail fin, body, near wing.
    polygon(cr, {{380, 320}, {470, 320}, {430, 210}, {390, 210}});
    fill_inked(cr, rgb(0xc2303b));
    polygon(cr, {{100, 330}, {70, 170}, {140, 170}, {230, 320}});
    fill_inked(cr, red);
    cairo_move_to(cr, 80, 300);
    cairo_line_to(cr, 560, 290);
    cairo_curve_to(cr, 640, 290, 670, 330, 670, 350);
    cairo_curve_to(cr, 670, 380, 630, 410, 560, 410);
    cairo_line_to(cr, 150, 410);
    cairo_curve_to(cr, 110, 410, 80, 360, 80, 300);
    cairo_close_path(cr);
    fill_inked(cr, body);
    // Ends just inside the body's curved outline, which at y 390 is near 108 on the left and 641
    // on the right.
    cairo_move_to(cr, 110, 390);
    cairo_line_to(cr, 640, 390);
    stroke_color(cr, red, 16);
    cairo_move_to(cr, 590, 305);
    cairo_curve_to(cr, 630, 305, 652, 325, 658, 345);
    cairo_line_to(cr, 590, 345);
    cairo_close_path(cr);
    fill_inked(cr, rgb(0x5ec8ff));
    // Windows sit at 210 to 510, clear of the cockpit glass that starts at 590. They end at 357,
    // above the near wing's root at 370.
    for (int i = 0; i < 6; ++i) {
        circle(cr, 210 + i * 60, 340, 17);
        fill_inked(cr, rgb(0x5ec8ff));
    }
    polygon(cr, {{300, 370}, {430, 370}, {340, 520}, {270, 520}});
    fill_inked(cr, red);
    rounded_rect(cr, 330, 430, 80, 40, 20);
    fill_inked(cr, rgb(0xc9ced8));
}

}  // namespace scenes
