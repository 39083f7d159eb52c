// Animal pictures: a farm, under the sea, a lion, a dinosaur, an owl at night.
#include <array>
#include <cmath>

#include "art/motifs.h"
#include "games/drag/assets/puzzle_scenes.h"

namespace scenes {

namespace {

using namespace art;

// Drawn around its own origin, so the caller places and sizes it with in_box. Parts go from back
// to front: legs and tail first, so the body hides the leg tops (they start at y 10, the body ends
// at 26), and the head last.
void cow(cairo_t* cr) {
    const Color hide = kWhite, patch = rgb(0x3d3d4e), pink = rgb(0xffb3c1);
    for (double x : {-40.0, -20.0, 22.0, 40.0}) {
        cairo_rectangle(cr, x - 7, 10, 14, 40);
        fill_inked(cr, hide);
    }
    cairo_move_to(cr, -48, -8);
    cairo_curve_to(cr, -62, 0, -60, 20, -58, 28);
    stroke_inked(cr, 1.0);
    rounded_rect(cr, -52, -24, 96, 50, 22);
    fill_inked(cr, hide);
    // The patches are clipped to the same outline as the body. The clip must be dropped before the
    // udder, which spans y 26 to 38 and would otherwise vanish below the body's edge.
    cairo_save(cr);
    rounded_rect(cr, -52, -24, 96, 50, 22);
    cairo_clip(cr);
    ellipse(cr, -22, -12, 16, 12);
    ellipse(cr, 12, 10, 14, 11);
    fill_flat(cr, patch);
    cairo_restore(cr);
    ellipse(cr, 8, 32, 10, 6);
    fill_inked(cr, pink);
    // Head at the front.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 46 + side * 10, -38);
        cairo_curve_to(cr, 46 + side * 14, -46, 46 + side * 18, -48, 46 + side * 20, -44);
        tube_inked(cr, rgb(0xf6e7c1), 4);
        ellipse(cr, 46 + side * 19, -28, 9, 5);
        fill_inked(cr, hide);
    }
    ellipse(cr, 46, -22, 17, 19);
    fill_inked(cr, hide);
    ellipse(cr, 46, -8, 16, 11);
    fill_inked(cr, pink);
    // Nostrils and eyes are collected in one path across both sides and filled once after the
    // loop.
    for (double side : {-1.0, 1.0}) {
        circle(cr, 46 + side * 6, -8, 2.2);
        circle(cr, 46 + side * 7, -26, 3.2);
    }
    fill_flat(cr, kInk);
}

void barn(cairo_t* cr) {
    const Color red = rgb(0xd93a3a), trim = kWhite;
    cairo_rectangle(cr, 120, 280, 260, 240);
    fill_inked(cr, red);
    // The roof comes after the wall and reaches down to 292, covering the wall's top edge at 280.
    polygon(cr, {{100, 292}, {140, 205}, {250, 150}, {360, 205}, {400, 292}});
    fill_inked(cr, rgb(0x9e2a2b));
    cairo_rectangle(cr, 222, 215, 56, 48);
    fill_inked(cr, rgb(0xffd23f));
    cairo_rectangle(cr, 190, 370, 120, 150);
    fill_inked(cr, red);
    // The two diagonals and the frame are stroked together after the door's fill, so the white
    // trim lies on top of it.
    cairo_move_to(cr, 190, 370);
    cairo_line_to(cr, 310, 520);
    cairo_move_to(cr, 310, 370);
    cairo_line_to(cr, 190, 520);
    cairo_rectangle(cr, 190, 370, 120, 150);
    stroke_color(cr, trim, 10);
}

// Every offset is a multiple of s, so the crab scales as a whole: with s = 110 the body is 66 wide
// to each side and the legs reach 104.5. The body is drawn after the limbs to cover the inner ends
// of the claw arms and eye stalks.
void crab(cairo_t* cr, double x, double y, double s) {
    const Color red = rgb(0xef4b3a);
    for (double side : {-1.0, 1.0}) {
        for (int leg = 0; leg < 3; ++leg) {
            cairo_move_to(cr, x + side * s * 0.5, y + s * (0.05 + leg * 0.12));
            cairo_line_to(cr, x + side * s * 0.95, y + s * (0.25 + leg * 0.12));
        }
        tube_inked(cr, red, s * 0.07);
        cairo_move_to(cr, x + side * s * 0.55, y - s * 0.1);
        cairo_line_to(cr, x + side * s * 0.8, y - s * 0.45);
        tube_inked(cr, red, s * 0.1);
        circle(cr, x + side * s * 0.82, y - s * 0.55, s * 0.2);
        fill_inked(cr, red);
        cairo_move_to(cr, x + side * s * 0.2, y - s * 0.3);
        cairo_line_to(cr, x + side * s * 0.25, y - s * 0.55);
        stroke_inked(cr, 1.0);
        circle(cr, x + side * s * 0.25, y - s * 0.6, s * 0.1);
        fill_inked(cr, kWhite);
        circle(cr, x + side * s * 0.26, y - s * 0.6, s * 0.045);
        fill_flat(cr, kInk);
    }
    ellipse(cr, x, y, s * 0.6, s * 0.38);
    fill_inked(cr, red);
    // cairo_arc draws a line from any current point to its start, so the path has to be empty
    // here.
    cairo_arc(cr, x, y - s * 0.02, s * 0.16, 0.4, kPi - 0.4);
    stroke_inked(cr, 0.8);
}

}  // namespace

void farm(cairo_t* cr) {
    sky(cr, rgb(0x7fd0ff), rgb(0xd8f3ff));
    in_box(cr, 610, 100, 160, [&] { sun(cr); });
    in_box(cr, 150, 90, 150, [&] { cloud(cr); });
    ground(cr, 420, 26, 0.3, 2.5, rgb(0x9be37a));
    // Silo behind the barn.
    cairo_rectangle(cr, 395, 230, 90, 290);
    fill_inked(cr, rgb(0xb8c4d6));
    // From pi to 2 pi is the upper half of the circle, as y points down. Its centre 440 is the
    // middle of the silo, 395 + 90 / 2, and closing the path gives the dome a flat base.
    cairo_arc(cr, 440, 232, 45, kPi, 2 * kPi);
    cairo_close_path(cr);
    fill_inked(cr, rgb(0x8fa0b8));
    barn(cr);
    // The nearer ground has to follow the barn and silo, since its wave rises over their feet at y
    // 520.
    ground(cr, 515, 10, 1.5, 3, rgb(0x6cc24a));
    for (int i = 0; i < 9; ++i) {
        rounded_rect(cr, i * 85 - 10, 520, 26, 100, 6);
        fill_inked(cr, rgb(0xf4e4c8));
    }
    // The rails overshoot the picture by 20 on both sides, which keeps their end outlines out of
    // view.
    for (double y : {545.0, 585.0}) {
        cairo_rectangle(cr, -20, y, kSize + 40, 16);
        fill_inked(cr, rgb(0xf4e4c8));
    }
    in_box(cr, 530, 560, 300, [&] { cow(cr); });
    // The colour travels as a double beside the coordinates. A 24-bit value fits a double exactly,
    // so the cast back to unsigned loses nothing.
    for (auto [x, y, c] :
         {std::array<double, 3>{70, 660, 0xff6fb5}, {190, 680, 0xffd23f}, {330, 665, 0x9b5de5}})
        in_box(cr, x, y, 80, [&] { flower(cr, rgb(unsigned(c))); });
}

void underwater(cairo_t* cr) {
    sky(cr, rgb(0x4cc3f7), rgb(0x1e66c8));
    // Each beam slants to the right and widens from 90 at the surface to 120 at y 560.
    for (double x : {80.0, 300.0, 520.0}) {
        polygon(cr, {{x, 0}, {x + 90, 0}, {x + 180, 560}, {x + 60, 560}});
        fill_flat(cr, rgb(0xffffff, 0.1));
    }
    ground(cr, 610, 16, 0.7, 2.5, rgb(0xf6d58e));
    // Each weed climbs from y 640 in six equal steps while a sine sways it by at most 18. For x 60
    // and h 330 the first point is about (77, 585) and the last is at y 310.
    for (auto [x, h] : {std::array<double, 2>{60, 330}, {140, 250}, {470, 300}, {650, 360}}) {
        cairo_move_to(cr, x, 640);
        for (int i = 1; i <= 6; ++i) cairo_line_to(cr, x + 18 * std::sin(i * 1.3), 640 - h * i / 6);
        tube_inked(cr, rgb(0x3cc45a), 22);
    }
    in_box(cr, 230, 200, 220, [&] { fish(cr, rgb(0xff9f1c)); });
    // The negative x scale mirrors the fish about the centre of its box, so it turns round without
    // moving.
    in_box(cr, 520, 330, 190, [&] {
        cairo_scale(cr, -1, 1);
        fish(cr, rgb(0xffd23f));
    });
    in_box(
        cr, 200, 450, 130, [&] { fish(cr, rgb(0xff6fb5)); }, 0.15);
    in_box(cr, 590, 120, 110, [&] {
        cairo_scale(cr, -1, 1);
        fish(cr, rgb(0x9b5de5));
    });
    star(cr, 560, 640, 50, 24, 5, 0.2);
    fill_inked(cr, rgb(0xff7a3d));
    crab(cr, 330, 615, 110);
    // The fixed seed matters: the scene is run again for the whole picture and for each piece, and
    // the bubbles must land in the same places or the pieces would not match. Adding, dropping or
    // reordering a draw shifts all the bubbles after it.
    Scatter s(3);
    for (int i = 0; i < 14; ++i) {
        double x = s.next(300, 460), y = s.next(40, 540), r = s.next(8, 18);
        circle(cr, x, y, r);
        fill_inked(cr, rgb(0xdff6ff, 0.6));
    }
}

void lion(cairo_t* cr) {
    sky(cr, rgb(0xffe7a0), rgb(0xffc46b));
    ground(cr, 600, 14, 0.5, 3, rgb(0xe9b949));
    const double cx = 352.5, cy = 330;
    constexpr int kTufts = 16;
    // Sixteen tufts, 22.5 degrees apart on an ellipse, and the central disc go into one path and
    // are filled together as the mane. The tufts reach 205 + 82 = 287 sideways, well past the
    // disc's 220, which gives the scalloped edge.
    for (int i = 0; i < kTufts; ++i) {
        double a = i * 2 * kPi / kTufts;
        circle(cr, cx + 205 * std::cos(a), cy + 195 * std::sin(a), 82);
    }
    circle(cr, cx, cy, 220);
    fill_union_inked(cr, rgb(0xd9772b));
    for (double side : {-1.0, 1.0}) {
        circle(cr, cx + side * 130, cy - 130, 52);
        fill_inked(cr, rgb(0xffc94a));
        circle(cr, cx + side * 130, cy - 130, 28);
        fill_flat(cr, rgb(0xf2a03d));
    }
    ellipse(cr, cx, cy + 15, 172, 158);
    fill_inked(cr, rgb(0xffc94a));
    for (double side : {-1.0, 1.0}) {
        circle(cr, cx + side * 62, cy - 20, 20);
        fill_flat(cr, kInk);
        // The highlight is shifted by -6 in both eyes rather than mirrored, so the light seems to
        // come from one side.
        circle(cr, cx + side * 62 - 6, cy - 27, 7);
        fill_flat(cr, kWhite);
        circle(cr, cx + side * 110, cy + 60, 22);
        fill_flat(cr, rgb(0xff8a5c, 0.5));
        ellipse(cr, cx + side * 36, cy + 90, 48, 38);
        fill_inked(cr, rgb(0xfff0c8));
    }
    polygon(cr, {{cx - 32, cy + 40}, {cx + 32, cy + 40}, {cx, cy + 78}});
    fill_inked(cr, rgb(0x7a4a24));
    // One path for the mouth: a line down from the nose tip, then two mirrored curves that meet at
    // its lower end, cy + 100.
    cairo_move_to(cr, cx, cy + 78);
    cairo_line_to(cr, cx, cy + 100);
    cairo_move_to(cr, cx - 40, cy + 120);
    cairo_curve_to(cr, cx - 20, cy + 135, cx - 4, cy + 120, cx, cy + 100);
    cairo_curve_to(cr, cx + 4, cy + 120, cx + 20, cy + 135, cx + 40, cy + 120);
    stroke_inked(cr, 1.1);
    for (double side : {-1.0, 1.0})
        for (auto [dx, dy] : {std::array<double, 2>{24, 80}, {44, 96}, {26, 104}}) {
            circle(cr, cx + side * dx, cy + dy, 4);
            fill_flat(cr, rgb(0xb07a45));
        }
    for (double x : {40.0, 150.0, 560.0, 665.0}) {
        polygon(cr, {{x - 20, 705}, {x - 8, 640}, {x, 690}, {x + 10, 630}, {x + 22, 705}});
        fill_inked(cr, rgb(0x8fcf4a));
    }
}

void dinosaur(cairo_t* cr) {
    sky(cr, rgb(0x9fe3ff), rgb(0xe6f9ff));
    in_box(cr, 430, 90, 140, [&] { sun(cr); });
    // Volcano with a puff of smoke.
    in_box(cr, 175, 90, 170, [&] { cloud(cr); });
    polygon(cr, {{-40, 470}, {130, 200}, {220, 200}, {390, 470}});
    fill_inked(cr, rgb(0xa0724a));
    // The lava shares the crater's two rim points with the mountain, so any change to the peak has
    // to be made in both polygons.
    polygon(cr,
            {{130, 200}, {220, 200}, {240, 240}, {205, 262}, {180, 235}, {150, 270}, {112, 232}});
    fill_inked(cr, rgb(0xff6b35));
    ground(cr, 500, 20, 1.4, 2.5, rgb(0x7ed957));
    const Color skin = rgb(0x6ccf3c), belly = rgb(0xc8f08a);
    // The legs start at y 520, inside the body ellipse drawn later, which hides their tops.
    for (double x : {235.0, 300.0, 430.0, 495.0}) {
        rounded_rect(cr, x, 520, 52, 125, 18);
        fill_inked(cr, skin);
    }
    // Tail, body, neck, head.
    cairo_move_to(cr, 240, 440);
    cairo_curve_to(cr, 160, 470, 90, 560, 10, 570);
    cairo_curve_to(cr, 100, 600, 200, 570, 260, 540);
    cairo_close_path(cr);
    fill_inked(cr, skin);
    cairo_move_to(cr, 500, 470);
    cairo_curve_to(cr, 540, 380, 520, 260, 560, 190);
    tube_inked(cr, skin, 70);
    // The back plates follow half a sine wave: the first sits at (260, 400), the middle one at
    // (370, 360) and the last at (480, 400).
    for (int i = 0; i < 5; ++i) {
        double t = i / 4.0;
        double x = 260 + t * 220, y = 400 - std::sin(t * kPi) * 40;
        polygon(cr, {{x - 22, y + 12}, {x, y - 26}, {x + 22, y + 12}});
        fill_inked(cr, rgb(0xff9f1c));
    }
    ellipse(cr, 380, 480, 175, 100);
    fill_inked(cr, skin);
    // The same neck curve again, in plain skin colour and without ink. It paints over the body
    // outline that crosses the foot of the neck, so the two look joined. Both curves and the width
    // of 70 must stay equal to the first pass.
    cairo_move_to(cr, 500, 470);
    cairo_curve_to(cr, 540, 380, 520, 260, 560, 190);
    cairo_save(cr);
    cairo_set_line_width(cr, 70);
    set_color(cr, skin);
    cairo_stroke(cr);
    cairo_restore(cr);
    ellipse(cr, 380, 520, 120, 48);
    fill_flat(cr, belly);
    // The head follows both neck passes because it has to cover the neck's upper end at (560,
    // 190).
    ellipse(cr, 595, 175, 75, 48);
    fill_inked(cr, skin);
    circle(cr, 600, 155, 13);
    fill_flat(cr, kInk);
    circle(cr, 596, 151, 4.5);
    fill_flat(cr, kWhite);
    cairo_arc(cr, 610, 180, 34, 0.3, 1.4);
    stroke_inked(cr, 1.0);
    circle(cr, 660, 165, 5);
    fill_flat(cr, kInk);
    for (auto [x, y, r] :
         {std::array<double, 3>{320, 440, 18}, {400, 420, 14}, {450, 470, 16}, {280, 490, 12}}) {
        circle(cr, x, y, r);
        fill_flat(cr, rgb(0x4fb02a));
    }
}

void owl(cairo_t* cr) {
    sky(cr, rgb(0x1f2a6b), rgb(0x4a4aa8));
    Scatter s(5);
    for (int i = 0; i < 30; ++i) {
        double x = s.next(0, kSize), y = s.next(0, 420), r = s.next(4, 10);
        star(cr, x, y, r, r * 0.45);
        fill_flat(cr, rgb(0xfff3a0));
    }
    // Drawn after the stars, so the moon hides those that fall behind it.
    circle(cr, 575, 130, 95);
    fill_inked(cr, rgb(0xfff1b0));
    for (auto [x, y, r] : {std::array<double, 3>{545, 110, 20}, {605, 160, 14}, {600, 95, 10}}) {
        circle(cr, x, y, r);
        fill_flat(cr, rgb(0xf0dc8a));
    }
    cairo_move_to(cr, -30, 600);
    cairo_curve_to(cr, 200, 570, 480, 560, kSize + 30, 520);
    tube_inked(cr, rgb(0x8a5a35), 44);
    for (auto [x, y, a] :
         {std::array<double, 3>{90, 560, -0.6}, {600, 500, -2.3}, {660, 560, 0.5}}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        ellipse(cr, 0, 0, 46, 20);
        // The leaf keeps its turned shape after the restore, and the next leaf starts again from
        // the unrotated axes.
        cairo_restore(cr);
        fill_inked(cr, rgb(0x4cb944));
    }
    const double cx = 330, cy = 380;
    const Color brown = rgb(0x9c6b3f), light = rgb(0xe8c9a0), dark = rgb(0x7a5230);
    for (double side : {-1.0, 1.0}) {
        // Ear tufts come before the body, which then covers their inner corners.
        polygon(
            cr,
            {{cx + side * 70, cy - 140}, {cx + side * 125, cy - 215}, {cx + side * 135, cy - 110}});
        fill_inked(cr, brown);
    }
    ellipse(cr, cx, cy, 155, 195);
    fill_inked(cr, brown);
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * 135, cy + 40);
        // Multiplying the angle by side tilts the two wings in opposite directions, as mirror
        // images.
        cairo_rotate(cr, side * 0.25);
        ellipse(cr, 0, 0, 45, 120);
        cairo_restore(cr);
        fill_inked(cr, dark);
    }
    ellipse(cr, cx, cy + 70, 95, 115);
    fill_inked(cr, light);
    // Breast feathers in three rows of three. Odd rows move 20 to the right, half the spacing, so
    // they interlock like scales: row 0 sits at cx - 50, -10 and 30, row 1 at cx - 30, 10 and 50.
    for (int row = 0; row < 3; ++row)
        for (int k = -1; k <= 1; ++k) {
            cairo_arc(cr, cx + k * 40 + (row % 2) * 20 - 10, cy + 30 + row * 45, 14, 0.3,
                      kPi - 0.3);
            stroke_inked(cr, 0.7);
        }
    // The eyes, of radius 66 at 68 from the middle, leave a gap of 4 between them.
    for (double side : {-1.0, 1.0}) {
        circle(cr, cx + side * 68, cy - 70, 66);
        fill_inked(cr, kWhite);
        circle(cr, cx + side * 68, cy - 70, 42);
        fill_flat(cr, rgb(0xffa51f));
        circle(cr, cx + side * 68, cy - 70, 24);
        fill_flat(cr, kInk);
        circle(cr, cx + side * 68 - 10, cy - 80, 8);
        fill_flat(cr, kWhite);
        // Three toes for each foot, 22 apart, drawn after the branch and body so that they lie
        // over both.
        for (int t = -1; t <= 1; ++t) {
            cairo_move_to(cr, cx + side * 30 + t * 22, cy + 180);
            cairo_line_to(cr, cx + side * 30 + t * 22, cy + 205);
        }
        tube_inked(cr, rgb(0xff9f1c), 12);
    }
    // The beak goes last so that it overlaps the inner edges of both eyes.
    polygon(cr, {{cx - 20, cy - 30}, {cx + 20, cy - 30}, {cx, cy + 10}});
    fill_inked(cr, rgb(0xff9f1c));
}

}  // namespace scenes
