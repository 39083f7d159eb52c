// The colouring book's pages: line art for a child to colour, each at the page's full size and
// as a thumbnail for the picker. A page is drawn with white shapes in ink on white paper; the
// ink is then kept alone, on clear ground, so the game's paint shows under it.
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "art/canvas.h"
#include "games/coloring/coloring_art.h"
#include "recipe/recipe.h"

namespace {

using namespace art;
namespace coloring_art = games::coloring_art;

// Every page is drawn in a 400 x 300 frame, y down.
constexpr double kFrameW = 400, kFrameH = 300;

// Shapes of the pages: white, outlined in ink, so what lies behind is hidden.
void shape(cairo_t* cr) {
    // Works on the path its caller has just built. As each shape covers what is under it, every
    // page has to be drawn from back to front.
    fill_inked(cr, kWhite);
}
void oval(cairo_t* cr, double cx, double cy, double rx, double ry) {
    ellipse(cr, cx, cy, rx, ry);
    shape(cr);
}
void box(cairo_t* cr, double x, double y, double w, double h, double r) {
    rounded_rect(cr, x, y, w, h, r);
    shape(cr);
}
void poly(cairo_t* cr, std::initializer_list<double> xy) {
    // The numbers are x, y pairs and at least one pair is needed, since the first is read
    // unchecked. An odd number left at the end is ignored.
    const double* p = xy.begin();
    cairo_move_to(cr, p[0], p[1]);
    for (std::size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
    cairo_close_path(cr);
    shape(cr);
}
void pupil(cairo_t* cr, double cx, double cy, double r) {
    circle(cr, cx, cy, r);
    fill_flat(cr, kInk);
}
// A friendly eye: white with a pupil and a glint.
void eye(cairo_t* cr, double cx, double cy, double r) {
    oval(cr, cx, cy, r, r);
    // For r = 12 the pupil has radius 6.6 and sits 1.8 right of and 1.2 below the centre. The
    // glint, drawn over it in white, turns clear in line_art, so paint shows through it.
    pupil(cr, cx + r * 0.15, cy + r * 0.1, r * 0.55);
    circle(cr, cx + r * 0.3, cy - r * 0.12, r * 0.18);
    fill_flat(cr, kWhite);
}
void smile(cairo_t* cr, double cx, double cy, double r) {
    // With y down these angles run along the lower part of the circle. The point given is
    // therefore the circle's centre, above the mouth: the cat's smile at y = 130 with r = 12
    // reaches down to 142.
    cairo_arc(cr, cx, cy, r, 0.15 * kPi, 0.85 * kPi);
    stroke_inked(cr, 0.8);
}
void line(cairo_t* cr, std::initializer_list<double> xy) {
    const double* p = xy.begin();
    cairo_move_to(cr, p[0], p[1]);
    for (std::size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
    stroke_inked(cr, 0.8);
}
// A curved, thick limb (tail, neck, trunk, stem) as a closed outlined tube.
void tube(cairo_t* cr, double width, std::initializer_list<double> xy) {
    // Exactly one curve: start, two control points and end. Eight numbers are read without a
    // check, so each list must have them.
    const double* p = xy.begin();
    cairo_move_to(cr, p[0], p[1]);
    cairo_curve_to(cr, p[2], p[3], p[4], p[5], p[6], p[7]);
    tube_inked(cr, kWhite, width);
}
// The ground: a gentle hill line from edge to edge.
void ground(cairo_t* cr, double y) {
    // The sides and bottom run 10 units outside the frame, so their outlines are cut off and just
    // the hill line is seen.
    cairo_move_to(cr, -10, y);
    cairo_curve_to(cr, 100, y - 18, 240, y + 16, 410, y - 8);
    cairo_line_to(cr, 410, 310);
    cairo_line_to(cr, -10, 310);
    cairo_close_path(cr);
    shape(cr);
}
void sun(cairo_t* cr, double cx, double cy, double r) {
    // Eight rays, 45 degrees apart, from 1.3 to 1.7 radii: for r = 26 they run from 33.8 to 44.2
    // and stay clear of the disc.
    for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4;
        line(cr, {cx + std::cos(a) * r * 1.3, cy + std::sin(a) * r * 1.3,
                  cx + std::cos(a) * r * 1.7, cy + std::sin(a) * r * 1.7});
    }
    oval(cr, cx, cy, r, r);
    smile(cr, cx, cy, r * 0.5);
    pupil(cr, cx - r * 0.35, cy - r * 0.2, r * 0.12);
    pupil(cr, cx + r * 0.35, cy - r * 0.2, r * 0.12);
}
void cloud_at(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_path(cr);
    // The first entry spells out std::array to give the list its type; the bare braces after it
    // cannot do so. With s = 30 the middle puff has radius 22.5 and the outer two 16.5.
    for (auto [dx, dy, r] : {std::array{-0.9, 0.1, 0.55}, {0.0, -0.25, 0.75}, {0.9, 0.1, 0.55}}) {
        // Without a new sub-path cairo would join each circle to the one before with a straight
        // line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + dx * s, cy + dy * s, r * s, 0, 2 * kPi);
    }
    fill_union_inked(cr, kWhite);
}
void wheel(cairo_t* cr, double cx, double cy, double r) {
    oval(cr, cx, cy, r, r);
    oval(cr, cx, cy, r * 0.45, r * 0.45);
}
void star_at(cairo_t* cr, double cx, double cy, double r) {
    // With y down, -kPi / 2 points straight up, so the star stands on two points.
    star(cr, cx, cy, r, r * 0.45, 5, -kPi / 2);
    shape(cr);
}

void cat(cairo_t* cr) {
    ground(cr, 262);
    sun(cr, 340, 55, 26);
    // The tail comes before the body and the ears before the head, so that their inner ends are
    // hidden.
    tube(cr, 16, {250, 215, 310, 200, 290, 140, 318, 128});
    oval(cr, 210, 205, 70, 52);
    oval(cr, 180, 250, 18, 12);
    oval(cr, 240, 250, 18, 12);
    poly(cr, {112, 95, 118, 40, 150, 75});
    poly(cr, {208, 95, 202, 40, 170, 75});
    oval(cr, 160, 115, 55, 48);
    eye(cr, 140, 105, 12);
    eye(cr, 180, 105, 12);
    poly(cr, {153, 125, 167, 125, 160, 133});
    smile(cr, 160, 130, 12);
    for (int s : {-1, 1}) {
        // s mirrors the whiskers about the head's centre at x = 160. The factors are written as
        // doubles because a brace list of doubles refuses an int that is not a constant.
        line(cr, {160 + s * 22.0, 128, 160 + s * 60.0, 120});
        line(cr, {160 + s * 22.0, 134, 160 + s * 60.0, 138});
    }
}

void dog(cairo_t* cr) {
    ground(cr, 265);
    cloud_at(cr, 70, 50, 30);
    tube(cr, 14, {285, 190, 320, 170, 325, 140, 345, 125});
    box(cr, 170, 165, 130, 75, 35);
    for (double x : {180.0, 215.0, 250.0, 275.0}) box(cr, x, 225, 20, 40, 9);
    oval(cr, 240, 185, 22, 16);
    oval(cr, 150, 130, 52, 46);
    // The ears come after the head and hang over it, 46 to either side of its centre at x = 150.
    oval(cr, 104, 135, 16, 36);
    oval(cr, 196, 135, 16, 36);
    oval(cr, 150, 150, 24, 17);
    pupil(cr, 150, 141, 7);
    eye(cr, 132, 118, 10);
    eye(cr, 168, 118, 10);
    smile(cr, 150, 150, 10);
}

void fish(cairo_t* cr) {
    ground(cr, 278);
    for (double x : {40.0, 360.0}) tube(cr, 12, {x, 290, x - 20, 240, x + 20, 210, x, 170});
    // Tail and top fin go behind the body, while the scales and the lower fin are drawn on it.
    poly(cr, {260, 150, 330, 95, 320, 150, 330, 205});
    poly(cr, {165, 90, 205, 55, 235, 95});
    oval(cr, 185, 150, 95, 62);
    for (double x : {175.0, 205.0, 235.0}) {
        // Arcs about the rightward direction, each bulging towards the tail, as the fish faces
        // left.
        cairo_arc(cr, x, 150, 26, -0.4 * kPi, 0.4 * kPi);
        stroke_inked(cr, 0.8);
    }
    poly(cr, {175, 175, 210, 200, 180, 205});
    eye(cr, 130, 135, 14);
    smile(cr, 112, 160, 10);
    for (auto [x, y, r] : {std::array{80.0, 95.0, 10.0}, {65.0, 60.0, 7.0}, {85.0, 30.0, 5.0}})
        oval(cr, x, y, r, r);
}

void butterfly(cairo_t* cr) {
    sun(cr, 50, 50, 22);
    // Draws each side from the same numbers, mirrored about x = 200. The upper wings start 2 units
    // from that line and the lower ones 10, so the body, 14 wide to each side and drawn later,
    // covers their inner edges.
    for (int s : {-1, 1}) {
        oval(cr, 200 + s * 70, 110, 68, 58);
        oval(cr, 200 + s * 55, 200, 45, 40);
        oval(cr, 200 + s * 75, 105, 24, 20);
        oval(cr, 200 + s * 55, 205, 16, 14);
        // The feeler starts inside the head, which is drawn later and hides its root.
        cairo_move_to(cr, 200 + s * 4, 75);
        cairo_curve_to(cr, 200 + s * 10, 45, 200 + s * 30, 35, 200 + s * 38, 30);
        stroke_inked(cr, 0.8);
        oval(cr, 200 + s * 40, 30, 6, 6);
    }
    oval(cr, 200, 160, 14, 80);
    oval(cr, 200, 80, 20, 20);
    pupil(cr, 193, 78, 3.5);
    pupil(cr, 207, 78, 3.5);
    smile(cr, 200, 82, 8);
}

void car(cairo_t* cr) {
    ground(cr, 250);
    cloud_at(cr, 320, 50, 28);
    // The cabin reaches y = 150, below the top of the body at 140, so the body hides its lower
    // edge. The windows have to follow the body because they reach down to 145.
    poly(cr, {120, 150, 150, 90, 260, 90, 300, 150});
    box(cr, 60, 140, 290, 75, 25);
    poly(cr, {135, 145, 158, 100, 200, 100, 200, 145});
    poly(cr, {212, 145, 212, 100, 253, 100, 280, 145});
    line(cr, {206, 150, 206, 205});
    box(cr, 214, 162, 26, 8, 4);
    oval(cr, 340, 165, 10, 12);
    box(cr, 52, 185, 30, 18, 6);
    wheel(cr, 125, 218, 32);
    wheel(cr, 285, 218, 32);
}

void house(cairo_t* cr) {
    ground(cr, 262);
    sun(cr, 345, 50, 25);
    // The chimney's foot at y = 100 is hidden by the roof, drawn later, whose slope passes the
    // chimney's right side at y = 99.
    box(cr, 225, 45, 26, 55, 3);
    box(cr, 95, 130, 180, 130, 4);
    poly(cr, {75, 135, 185, 45, 295, 135});
    box(cr, 160, 190, 50, 70, 6);
    oval(cr, 198, 228, 4, 4);
    for (double x : {110.0, 225.0}) {
        box(cr, x, 150, 36, 36, 4);
        line(cr, {x + 18, 150, x + 18, 186});
        line(cr, {x, 168, x + 36, 168});
    }
    oval(cr, 185, 100, 15, 15);
    // All four points share x = 40, so this trunk is straight. The crown is drawn after it and
    // covers its top.
    tube(cr, 16, {40, 265, 40, 230, 40, 200, 40, 170});
    cairo_new_path(cr);
    for (auto [dx, dy, r] : {std::array{-18.0, 0.0, 24.0}, {18.0, 0.0, 24.0}, {0.0, -25.0, 28.0}}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 40 + dx, 150 + dy, r, 0, 2 * kPi);
    }
    fill_union_inked(cr, kWhite);
}

void dinosaur(cairo_t* cr) {
    ground(cr, 268);
    oval(cr, 330, 245, 40, 14);
    tube(cr, 26, {100, 200, 40, 210, 20, 170, 10, 140});
    for (double x : {125.0, 160.0, 205.0, 240.0}) box(cr, x, 210, 28, 55, 12);
    // Five plates, each 28 wide and starting where the last one ended. Their tips climb by 3 each
    // time, from y = 120 to 108.
    for (int i = 0; i < 5; ++i) {
        double x = 120 + i * 28;
        poly(cr, {x, 148 - i * 2.0, x + 14, 120 - i * 3.0, x + 28, 146 - i * 3.0});
    }
    oval(cr, 185, 195, 80, 52);
    // The neck lies over the body and ends inside the head, which is drawn next and hides that
    // end.
    tube(cr, 34, {240, 180, 285, 170, 285, 110, 300, 80});
    oval(cr, 315, 70, 36, 24);
    eye(cr, 318, 62, 8);
    smile(cr, 330, 72, 10);
    for (double x : {150.0, 185.0, 220.0}) oval(cr, x, 195, 12, 9);
}

void train(cairo_t* cr) {
    // The rail runs past both edges of the frame, so no end of it shows. The sleepers follow every
    // 40 units, from x = 10 to 370.
    cairo_move_to(cr, -10, 262);
    cairo_line_to(cr, 410, 262);
    stroke_inked(cr, 1.2);
    for (double x = 10; x < 400; x += 40) box(cr, x, 258, 22, 10, 2);
    cloud_at(cr, 120, 45, 20);
    cloud_at(cr, 70, 25, 14);
    // The funnel goes 5 units below the boiler's top at y = 120, and the boiler then covers its
    // foot.
    box(cr, 120, 80, 30, 45, 4);
    box(cr, 105, 72, 60, 14, 5);
    box(cr, 90, 120, 150, 100, 12);
    box(cr, 190, 80, 70, 140, 8);
    box(cr, 205, 95, 40, 35, 6);
    poly(cr, {60, 220, 90, 170, 90, 220});
    box(cr, 275, 130, 115, 90, 10);
    box(cr, 295, 145, 30, 28, 5);
    box(cr, 340, 145, 30, 28, 5);
    for (double x : {125.0, 205.0, 300.0, 365.0}) wheel(cr, x, 228, 24);
}

void rocket(cairo_t* cr) {
    for (auto [x, y, r] : {std::array{60.0, 50.0, 14.0},
                           {340.0, 70.0, 10.0},
                           {90.0, 200.0, 9.0},
                           {320.0, 230.0, 14.0}})
        star_at(cr, x, y, r);
    oval(cr, 80, 120, 35, 35);
    cairo_move_to(cr, 40, 125);
    cairo_curve_to(cr, 60, 145, 100, 145, 120, 115);
    stroke_inked(cr, 0.8);
    // The flame and both fins reach inside the hull, which is drawn after them and hides their
    // inner edges.
    poly(cr, {180, 230, 200, 290, 220, 230});
    poly(cr, {160, 180, 125, 240, 165, 235});
    poly(cr, {240, 180, 275, 240, 235, 235});
    // One closed outline: from the nose down the right side, along the base and up the left side
    // back to the nose.
    cairo_move_to(cr, 200, 20);
    cairo_curve_to(cr, 260, 70, 255, 170, 240, 235);
    cairo_line_to(cr, 160, 235);
    cairo_curve_to(cr, 145, 170, 140, 70, 200, 20);
    cairo_close_path(cr);
    shape(cr);
    line(cr, {158, 80, 242, 80});
    oval(cr, 200, 135, 26, 26);
    oval(cr, 200, 135, 16, 16);
    box(cr, 185, 215, 30, 20, 4);
}

void turtle(cairo_t* cr) {
    ground(cr, 262);
    sun(cr, 60, 50, 24);
    for (double x : {130.0, 170.0, 235.0, 270.0}) oval(cr, x, 235, 16, 22);
    poly(cr, {305, 205, 335, 215, 310, 222});
    oval(cr, 85, 185, 36, 30);
    eye(cr, 78, 175, 9);
    smile(cr, 75, 190, 10);
    // With y down, the angles from kPi to 2 * kPi pass over the top, and closing the path gives
    // the shell its flat base. The rim drawn next covers that base at y = 220.
    cairo_arc(cr, 200, 220, 110, kPi, 2 * kPi);
    cairo_close_path(cr);
    shape(cr);
    box(cr, 85, 212, 230, 22, 11);
    // The shell's plates.
    cairo_arc(cr, 200, 220, 60, kPi, 2 * kPi);
    stroke_inked(cr, 0.8);
    for (double a : {1.25, 1.5, 1.75}) {
        // Spokes to the upper left, the top and the upper right, from the inner arc at 60 to 108,
        // just short of the shell's edge at 110.
        line(cr, {200 + 60 * std::cos(a * kPi), 220 + 60 * std::sin(a * kPi),
                  200 + 108 * std::cos(a * kPi), 220 + 108 * std::sin(a * kPi)});
    }
}

void owl(cairo_t* cr) {
    oval(cr, 340, 55, 32, 32);
    oval(cr, 355, 48, 25, 25);  // a crescent moon's shadow is a second moon
    star_at(cr, 60, 60, 13);
    star_at(cr, 290, 110, 9);
    tube(cr, 18, {-10, 250, 120, 240, 260, 265, 410, 245});
    oval(cr, 200, 160, 80, 90);
    oval(cr, 128, 165, 22, 55);
    oval(cr, 272, 165, 22, 55);
    poly(cr, {135, 95, 140, 55, 170, 80});
    poly(cr, {265, 95, 260, 55, 230, 80});
    oval(cr, 200, 190, 45, 45);
    for (double y : {180.0, 200.0}) {
        // With y down, 0 to kPi is the lower half of a circle, so the feathers are small cups in
        // two rows.
        cairo_arc(cr, 190, y, 8, 0, kPi);
        stroke_inked(cr, 0.7);
        cairo_arc(cr, 210, y, 8, 0, kPi);
        stroke_inked(cr, 0.7);
    }
    eye(cr, 170, 120, 22);
    eye(cr, 230, 120, 22);
    poly(cr, {190, 140, 210, 140, 200, 158});
    // The feet come last so that they lie over both the body and the branch.
    for (double x : {180.0, 220.0}) oval(cr, x, 248, 14, 8);
}

void boat(cairo_t* cr) {
    sun(cr, 60, 55, 26);
    for (double x : {280.0, 300.0}) {
        cairo_move_to(cr, x, 45);
        cairo_curve_to(cr, x + 5, 38, x + 10, 38, x + 15, 45);
        stroke_inked(cr, 0.7);
    }
    // The mast's foot at y = 210 is hidden by the hull, which starts at 200 and is drawn later.
    box(cr, 195, 40, 10, 170, 3);
    poly(cr, {212, 50, 212, 190, 310, 190});
    poly(cr, {188, 70, 188, 190, 110, 190});
    poly(cr, {80, 200, 330, 200, 300, 245, 110, 245});
    for (double x : {150.0, 200.0, 250.0}) oval(cr, x, 222, 9, 9);
    cairo_move_to(cr, -10, 250);
    // Each wave starts and ends at y = 250 and leaves at the slope the last one arrived with, so
    // the joins are smooth. The last ends at x = 440, outside the frame.
    for (double x = -10; x < 410; x += 50)
        cairo_curve_to(cr, x + 12, 235, x + 38, 265, x + 50, 250);
    cairo_line_to(cr, 410, 310);
    cairo_line_to(cr, -10, 310);
    cairo_close_path(cr);
    shape(cr);
}

void elephant(cairo_t* cr) {
    ground(cr, 268);
    cloud_at(cr, 320, 45, 25);
    // The tail starts inside the body and the trunk inside the head. Each is drawn before the part
    // that hides its root.
    line(cr, {300, 160, 325, 190});
    for (double x : {165.0, 200.0, 245.0, 280.0}) box(cr, x, 200, 28, 65, 12);
    oval(cr, 230, 170, 85, 58);
    tube(cr, 24, {120, 180, 115, 230, 80, 245, 70, 220});
    oval(cr, 135, 140, 50, 48);
    oval(cr, 175, 140, 32, 44);
    eye(cr, 120, 130, 9);
    cairo_arc(cr, 120, 170, 10, 0.1 * kPi, 0.6 * kPi);
    stroke_inked(cr, 0.7);
}

void flower(cairo_t* cr) {
    ground(cr, 255);
    sun(cr, 350, 50, 22);
    // Position, height and petal count share one array and so are all doubles; the count is cast
    // back for the loop.
    for (auto [x, h, petals] :
         {std::array{90.0, 120.0, 6.0}, {200.0, 160.0, 8.0}, {310.0, 110.0, 5.0}}) {
        tube(cr, 10, {x, 262, x - 5, 262 - h / 2, x + 5, 262 - h / 2, x, 262 - h});
        oval(cr, x + 18, 262 - h * 0.4, 18, 8);
        const double cy = 262 - h;
        for (int i = 0; i < int(petals); ++i) {
            double a = 2 * kPi * i / petals;
            // Even with five petals the neighbours' centres are 30.6 apart, less than two radii of
            // 17, so the ring has no holes. The disc drawn next covers the inner edges.
            oval(cr, x + std::cos(a) * 26, cy + std::sin(a) * 26, 17, 17);
        }
        oval(cr, x, cy, 18, 18);
        pupil(cr, x - 6, cy - 3, 2.5);
        pupil(cr, x + 6, cy - 3, 2.5);
        smile(cr, x, cy + 2, 7);
    }
}

using Page = void (*)(cairo_t*);
// Entry i is drawn for page i of coloring_art::kPages, so both lists must keep the same order. The
// assertion below checks just their lengths.
constexpr Page kDrawings[] = {cat,   dog,    fish,   butterfly, car,  house,    dinosaur,
                              train, rocket, turtle, owl,       boat, elephant, flower};
static_assert(std::size(kDrawings) == coloring_art::kPages.size());

// Draws a page on white paper at width x height, then keeps only its ink: every pixel becomes
// the ink colour, as opaque as the pixel was dark.
bool line_art(Page draw, int width, int height, double ink, const std::filesystem::path& file) {
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    // White paper has full green, which the loop below turns into alpha 0.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_save(cr);
    // The two axes are scaled apart, so a size that is not 4 : 3 stretches the drawing.
    cairo_scale(cr, width / kFrameW, height / kFrameH);
    set_ink_width(ink);
    draw(cr);
    cairo_restore(cr);
    cairo_surface_t* s = canvas.surface();
    // Cairo has to finish pending drawing before the pixels are touched directly, and to be told
    // afterwards that they changed.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const auto inkR = unsigned(kInk.r * 255), inkG = unsigned(kInk.g * 255),
               inkB = unsigned(kInk.b * 255);
    for (int y = 0; y < height; ++y) {
        // The stride is in bytes and can be more than four times the width, so rows are found
        // through it.
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            // The drawing holds just white, ink and blends of the two, so one channel tells how
            // much ink a pixel has.
            const unsigned g = (row[x] >> 8) & 0xff;
            // Full green gives 0 and the ink's own green gives 255. If that were 55, a pixel of
            // 155 would get 100 * 255 / 200 = 127. The ink's green must stay below 255 or the
            // divisor is 0, and the cap holds pixels darker than the ink at 255.
            const unsigned a = g >= 255 ? 0 : std::min(255u, (255 - g) * 255 / (255 - inkG));
            // Premultiplied, as cairo keeps it.
            row[x] = a << 24 | (inkR * a / 255) << 16 | (inkG * a / 255) << 8 | (inkB * a / 255);
        }
    }
    cairo_surface_mark_dirty(s);
    return canvas.save(file);
}

bool make_pages(const recipe::Context& c) {
    bool ok = true;
    for (int i = 0; i < coloring_art::pageCount(); ++i) {
        std::filesystem::path page = c.assets / coloring_art::pageLines(i);
        std::filesystem::path thumb = c.assets / coloring_art::thumbLines(i);
        // Using &= runs every drawing even after a failure, and one failed file makes the result
        // false. The += adds the extension to the file name itself, where / would start a new path
        // part.
        ok &= line_art(kDrawings[i], coloring_art::kPageWidth, coloring_art::kPageHeight, 9,
                       page += ".png");
        // The thumbnail is drawn afresh rather than shrunk from the page, so it can have an ink
        // width of its own, 3.2 instead of 9.
        ok &= line_art(kDrawings[i], coloring_art::kThumbWidth, coloring_art::kThumbHeight, 3.2,
                       thumb += ".png");
    }
    return ok;
}

const recipe::Recipe kPages("colouring pages", make_pages);

}  // namespace
