// The path game's pictures: grass, the road pieces whose ends meet at the middle of the edges
// their table names, two scenery tiles, the cover and its hint glow, the bus, the school, the
// error marker, the help button, the meadow behind the board and the lost bus.
#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>

#include "art/canvas.h"
#include "art/motifs.h"
#include "games/path/path_art.h"
#include "recipe/recipe.h"

namespace {

using namespace art;
namespace path_art = games::path_art;
// A double, so that halves and fractions of the tile are not cut to whole pixels.
constexpr double kTile = path_art::kTilePixels;

// This kGrass is a colour, while the kGrass in path_art names the output picture, so make_pictures
// writes a::kGrass for that one. The nearest hills in meadow repeat the same green as a literal.
const Color kGrass = rgb(0x8fd46b), kGrassDark = rgb(0x74bf52), kGrassEdge = rgb(0x7cc45a);
const Color kAsphalt = rgb(0x6d7285), kLine = rgb(0xffe066);

// Fills the whole cell, so the tiles that build on it must call it before they draw anything else.
void grass(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kTile, kTile);
    fill_flat(cr, kGrass);
    // A faint edge, so the cells read as a board.
    cairo_rectangle(cr, 2, 2, kTile - 4, kTile - 4);
    stroke_color(cr, kGrassEdge, 4);
    // Tufts at fixed places.
    const double tufts[][2] = {{40, 52}, {190, 38}, {120, 118}, {58, 196}, {210, 180}, {150, 224}};
    for (const auto& t : tufts) {
        // The outer blades lean outwards and are shorter. For the tuft at (40, 52), the left blade
        // runs from (34, 52) to (30, 42) and the middle one from (40, 52) to (40, 38).
        for (int blade = -1; blade <= 1; ++blade) {
            cairo_move_to(cr, t[0] + blade * 6, t[1]);
            cairo_line_to(cr, t[0] + blade * 10, t[1] - 14 + std::abs(blade) * 4);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke_color(cr, kGrassDark, 5);
    }
}

// The road's centre line through the middles of the two edges (top, right, bottom, left).
void road_path(cairo_t* cr, const path_art::Edges& e) {
    // Expects exactly two edges set. It only lays the path and leaves the stroking to the caller.
    // Start with an empty path, since cairo_arc would join a leftover point to the bend with a
    // line.
    const double m = kTile / 2;
    if (e.top && e.bottom) {
        cairo_move_to(cr, m, 0);
        cairo_line_to(cr, m, kTile);
    } else if (e.left && e.right) {
        cairo_move_to(cr, 0, m);
        cairo_line_to(cr, kTile, m);
    } else {
        // A quarter circle about the corner the two edges share (angles clockwise, y down).
        const double cx = e.right ? kTile : 0, cy = e.bottom ? kTile : 0;
        // The start angle picks the quarter that lies inside the tile. For top and right the
        // centre is (kTile, 0), and the arc from kPi / 2 to kPi goes from (kTile, m), the middle
        // of the right edge, to (m, 0), the middle of the top.
        const double start = e.right ? (e.bottom ? kPi : kPi / 2) : (e.bottom ? 1.5 * kPi : 0);
        cairo_arc(cr, cx, cy, m, start, start + kPi / 2);
    }
}

void road(cairo_t* cr, const path_art::Edges& e) {
    grass(cr);
    // The ink width is not tied to cr, so it carries over to later drawing; a picture with inked
    // shapes sets its own.
    set_ink_width(7);
    road_path(cr, e);
    tube_inked(cr, kAsphalt, kTile * 0.46);
    // The centre line is laid again for the dashes, which must come after the asphalt to lie on
    // top of it.
    road_path(cr, e);
    dashed(
        cr, 22, 18, [&] { stroke_color(cr, kLine, 9); }, 11);
}

void tree_tile(cairo_t* cr) {
    grass(cr);
    set_ink_width(6);
    // The shadow goes down first so the trunk covers it.
    ellipse(cr, kTile / 2, kTile * 0.86, kTile * 0.3, kTile * 0.07);
    fill_flat(cr, rgb(0x000000, 0.12));
    in_box(cr, kTile / 2, kTile * 0.47, kTile * 0.84, [&] { tree(cr); });
}

void flowers_tile(cairo_t* cr) {
    grass(cr);
    set_ink_width(5);
    in_box(cr, kTile * 0.32, kTile * 0.42, kTile * 0.5, [&] { flower(cr, rgb(0xff6fa5)); });
    in_box(cr, kTile * 0.68, kTile * 0.6, kTile * 0.5, [&] { flower(cr, rgb(0xffd23f)); });
    // A round stone in the corner.
    ellipse(cr, kTile * 0.25, kTile * 0.82, 30, 20);
    fill_inked(cr, rgb(0xc9c3d6));
}

// A puffy lid on the board's green: opaque to the cell's edges, so nothing of the road shows.
void cover(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kTile, kTile);
    fill_flat(cr, rgb(0x6fbf55));
    set_ink_width(7);
    rounded_rect(cr, 10, 10, kTile - 20, kTile - 20, 40);
    fill_inked(cr, rgb(0xffc94d));
    // The lighter top leaves 16 pixels of the lid above it but 34 below, which gives the lid a
    // thick front edge.
    rounded_rect(cr, 30, 26, kTile - 60, kTile - 70, 30);
    fill_flat(cr, rgb(0xffdf85));
    ellipse(cr, 78, 62, 30, 14);
    fill_flat(cr, rgb(0xffffff, 0.7));
    // A small leaf, like a sticker.
    in_box(cr, kTile * 0.68, kTile * 0.68, 70, [&] {
        cairo_move_to(cr, -30, 20);
        cairo_curve_to(cr, -30, -20, 10, -40, 35, -35);
        cairo_curve_to(cr, 35, 0, 10, 25, -30, 20);
        cairo_close_path(cr);
        fill_inked(cr, rgb(0x67c94f));
    });
}

void hint(cairo_t* cr) {
    rounded_rect(cr, 8, 8, kTile - 16, kTile - 16, 44);
    // Half of the 26 pixel stroke falls outside its outline, which is inset by 8, so the outer 5
    // pixels are cut off by the picture's edge. The narrower white line fits whole and must come
    // second to stay visible.
    stroke_color(cr, rgb(0xfff176, 0.6), 26);
    rounded_rect(cr, 8, 8, kTile - 16, kTile - 16, 44);
    stroke_color(cr, kWhite, 10);
    star(cr, kTile * 0.5, kTile * 0.5, 62, 28);
    set_ink_width(6);
    fill_inked(cr, rgb(0xfff176));
}

void bus_picture(cairo_t* cr) {
    set_ink_width(8);
    ellipse(cr, path_art::kBusWidth / 2.0, path_art::kBusHeight * 0.82, 130, 16);
    fill_flat(cr, rgb(0x000000, 0.15));
    in_box(cr, path_art::kBusWidth / 2.0, path_art::kBusHeight / 2.0, 300, [&] { bus(cr); });
}

void school_picture(cairo_t* cr) {
    const double c = path_art::kSchoolPixels / 2.0;
    set_ink_width(8);
    ellipse(cr, c, c + 140, 130, 14);
    fill_flat(cr, rgb(0x000000, 0.15));
    in_box(cr, c, c, 300, [&] { school(cr); });
}

void error_marker(cairo_t* cr) {
    const double c = path_art::kMarkerPixels / 2.0;
    set_ink_width(6);
    circle(cr, c, c, c - 8);
    fill_inked(cr, rgb(0xf0533c));
    // With y down, sign -1 gives the stroke rising to the right and 1 the falling one; both are
    // stroked together as one path.
    for (int sign : {-1, 1}) {
        cairo_move_to(cr, c - 22, c - 22 * sign);
        cairo_line_to(cr, c + 22, c + 22 * sign);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke_color(cr, kWhite, 14);
}

// A light bulb on a round blue button.
void help_button(cairo_t* cr) {
    const double c = path_art::kHelpPixels / 2.0;
    set_ink_width(8);
    circle(cr, c, c, c - 10);
    fill_inked(cr, rgb(0x3fa7f5));
    circle(cr, c - 28, c - 34, 16);
    fill_flat(cr, rgb(0xffffff, 0.35));
    circle(cr, c, c - 14, 40);
    fill_inked(cr, rgb(0xffe066));
    rounded_rect(cr, c - 20, c + 26, 40, 30, 8);
    fill_inked(cr, rgb(0xd5dbe4));
    for (int ray = 0; ray < 5; ++ray) {
        // Straight up is -kPi / 2, and the five rays fan out to 1.1 radians on either side. They
        // share the bulb's centre and start at 52, leaving 12 pixels clear of its radius of 40.
        const double a = -kPi / 2 + (ray - 2) * 0.55;
        cairo_move_to(cr, c + 52 * std::cos(a), c - 14 + 52 * std::sin(a));
        cairo_line_to(cr, c + 68 * std::cos(a), c - 14 + 68 * std::sin(a));
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke_color(cr, kWhite, 8);
}

void meadow(cairo_t* cr, int w, int h) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.62, 0.86, 0.98);
    // The last stop is halfway down; cairo carries its colour on to the bottom.
    cairo_pattern_add_color_stop_rgb(sky, 0.5, 0.84, 0.95, 0.99);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    set_ink_width(5);
    for (auto [x, y, s] : {std::tuple{160.0, 90.0, 150.0}, std::tuple{1080.0, 70.0, 170.0},
                           std::tuple{620.0, 40.0, 110.0}})
        in_box(cr, x, y, s, [&] { cloud(cr); });
    // Hills, the farther ones paler.
    auto hills = [&](double base, double r, double step, double phase, Color c) {
        // Starts and ends a radius outside the picture so the edges are covered too. The sine
        // lifts each centre by 0 to 0.6 r above base, so with r = 160 the tops stand 160 to 256
        // pixels above it. Steps shorter than 2 r make neighbours overlap, and the rectangle fills
        // everything below base.
        for (double x = -r; x < w + r; x += step)
            circle(cr, x, base - r * 0.3 * (1 + std::sin(phase + x / 120)), r);
        cairo_rectangle(cr, 0, base, w, h - base);
        fill_flat(cr, c);
    };
    // Drawn from far to near: each lower base covers the foot of the hills behind it.
    hills(h * 0.38, 160, 210, 0.4, rgb(0xc6ecb0));
    hills(h * 0.55, 150, 190, 2.2, rgb(0xa6de86));
    hills(h * 0.75, 140, 170, 4.1, rgb(0x8fd46b));
}

// The bus among question marks: it did not find its way this time.
void lost(cairo_t* cr) {
    const double w = path_art::kLostWidth, h = path_art::kLostHeight;
    set_ink_width(8);
    in_box(
        cr, w / 2, h * 0.58, 300, [&] { bus(cr); }, -0.12);
    // Each mark is x, y and size; the right one is measured from w, so it follows a change of
    // width.
    const double marks[][3] = {{90, 90, 70}, {w - 90, 80, 80}, {w / 2 + 20, 50, 56}};
    for (const auto& m : marks) text_centered(cr, "?", m[0], m[1], m[2], rgb(0xff8c42));
}

// Uses &= rather than &&, so one failed picture does not stop the others from being drawn, yet the
// result is still false.
bool make_pictures(const recipe::Context& context) {
    namespace a = path_art;
    const int t = a::kTilePixels;
    bool ok = render(t, t, recipe::png(context, a::kGrass), grass);
    // The index ties picture to shape: tile(i) shows the road joining the edges in kRoadEdges[i].
    // Scenery takes numbers 7 and 8.
    for (int i = 0; i < 6; ++i)
        ok &= render(t, t, recipe::png(context, a::tile(i)),
                     [&](cairo_t* cr) { road(cr, a::kRoadEdges[i]); });
    ok &= render(t, t, recipe::png(context, a::tile(7)), tree_tile);
    ok &= render(t, t, recipe::png(context, a::tile(8)), flowers_tile);
    ok &= render(t, t, recipe::png(context, a::kCover), cover);
    ok &= render(t, t, recipe::png(context, a::kHint), hint);
    ok &= render(a::kBusWidth, a::kBusHeight, recipe::png(context, a::kBus), bus_picture);
    ok &= render(a::kSchoolPixels, a::kSchoolPixels, recipe::png(context, a::kSchool),
                 school_picture);
    ok &= render(a::kMarkerPixels, a::kMarkerPixels, recipe::png(context, a::kErrorMarker),
                 error_marker);
    ok &= render(a::kHelpPixels, a::kHelpPixels, recipe::png(context, a::kHelp), help_button);
    ok &= render(a::kBackgroundWidth, a::kBackgroundHeight, recipe::png(context, a::kBackground),
                 [](cairo_t* cr) { meadow(cr, a::kBackgroundWidth, a::kBackgroundHeight); });
    ok &= render(a::kLostWidth, a::kLostHeight, recipe::png(context, a::kLost), lost);
    return ok;
}

// Stands last because objects in a file are initialised in order, so the colours above are ready
// before it.
const recipe::Recipe kPictures("path pictures", make_pictures);

}  // namespace
