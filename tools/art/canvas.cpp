/*
 * Draws shapes, outlines and lettering with cairo and writes the results as PNG files. Shape
 * helpers only add to the current path; a fill or stroke helper then paints and consumes it.
 * Outlines go through stroke_device, except in tube_inked, which converts the ink width to user
 * units itself. That width is one value shared by all canvases, so a caller that changes it
 * affects every later inked shape.
 */
#include "art/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace art {

namespace {
double g_inkWidth = 6.0;
constexpr const char* kFontFamily = "Quicksand";

// Cairo keeps the path in device space, so resetting the matrix changes the pen but not the shape.
// The path is not part of the saved state: the stroke consumes it, while the caller's matrix,
// colour and line settings come back.
void stroke_device(cairo_t* cr, Color c, double px) {
    cairo_save(cr);
    cairo_identity_matrix(cr);  // width in device pixels whatever the current frame
    set_color(cr, c);
    cairo_set_line_width(cr, px);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}
}  // namespace

Canvas::Canvas(int width, int height, bool opaque)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width,
                                          height)),
      cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

bool Canvas::save(const std::filesystem::path& file) const {
    std::error_code ec;
    // A folder that cannot be made is not reported here; the PNG write then fails and gives the
    // message.
    std::filesystem::create_directories(file.parent_path(), ec);
    cairo_surface_flush(surface_);
    if (cairo_surface_write_to_png(surface_, file.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

bool save_covering(const Canvas& picture, int width, int height,
                   const std::filesystem::path& file) {
    cairo_surface_flush(picture.surface());
    const bool opaque = cairo_image_surface_get_format(picture.surface()) == CAIRO_FORMAT_RGB24;
    Canvas c(width, height, opaque);
    // The larger ratio leaves no gap, and the surplus falls outside. A 1280x720 picture on
    // 1024x768 has ratios 0.8 and 1.067; at 1.067 it is about 1365 wide, losing some 171 pixels on
    // each side.
    const double k = std::max(double(width) / picture.width(), double(height) / picture.height());
    cairo_t* cr = c.cr();
    cairo_translate(cr, width / 2.0, height / 2.0);
    cairo_scale(cr, k, k);
    cairo_translate(cr, -picture.width() / 2.0, -picture.height() / 2.0);
    cairo_set_source_surface(cr, picture.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    // Repeats the edge pixels outward, so filtering at the border does not blend in transparency.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    return c.save(file);
}

void set_ink_width(double px) {
    g_inkWidth = px;
}
double ink_width() {
    return g_inkWidth;
}

void set_color(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius over half the shorter side would make the corner arcs overlap: for 100 x 40 with r
    // = 30 it becomes 20, giving half-round ends.
    r = std::min(r, std::min(w, h) / 2);
    constexpr double q = std::numbers::pi / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -q, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, q);
    cairo_arc(cr, x + r, y + h - r, r, q, 2 * q);
    cairo_arc(cr, x + r, y + r, r, 2 * q, 3 * q);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
}

void polyline(cairo_t* cr, Points points) {
    cairo_new_sub_path(cr);
    for (auto [x, y] : points) cairo_line_to(cr, x, y);
}

void polygon(cairo_t* cr, Points points) {
    polyline(cr, points);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // The scale is undone before anyone strokes the path, so the pen is not stretched with the
    // ellipse. Both radii must be nonzero, as cairo rejects a matrix it cannot invert.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate outer and inner, starting straight up because y points down. Five
        // points give ten corners 36 degrees apart: outer at -90, inner at -54, and so on.
        double a = turn - std::numbers::pi / 2 + i * std::numbers::pi / points;
        double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void fill_inked(cairo_t* cr, Color fill) {
    set_color(cr, fill);
    cairo_fill_preserve(cr);
    stroke_device(cr, kInk, g_inkWidth);
}

void fill_union_inked(cairo_t* cr, Color fill) {
    // A doubled stroke under the fill leaves one ink width outside and hides inner seams.
    cairo_path_t* path = cairo_copy_path(cr);
    stroke_device(cr, kInk, g_inkWidth * 2);
    // The stroke consumed the path, so the copy is put back for the fill. Copies hold user
    // coordinates, so the matrix must be the same as when it was taken.
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    fill_flat(cr, fill);
}

void tube_inked(cairo_t* cr, Color fill, double width) {
    double dx = g_inkWidth, dy = 0;
    // Turns the ink width into user units, since both strokes here use the caller's matrix. At
    // scale 2, 6 pixels become 3 units, so a tube 10 wide is stroked 16 wide in ink and then 10 in
    // colour. hypot keeps the length right under rotation.
    cairo_device_to_user_distance(cr, &dx, &dy);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width + 2 * std::hypot(dx, dy));
    set_color(cr, kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    set_color(cr, fill);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void fill_flat(cairo_t* cr, Color fill) {
    set_color(cr, fill);
    cairo_fill(cr);
}

void stroke_inked(cairo_t* cr, double scale) {
    stroke_device(cr, kInk, g_inkWidth * scale);
}

void stroke_color(cairo_t* cr, Color c, double px) {
    stroke_device(cr, c, px);
}

void text_centered(cairo_t* cr, const char* utf8, double cx, double cy, double size, Color fill,
                   bool inked) {
    cairo_save(cr);
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size * 1.4);  // cap height is about 0.7 of the em
    cairo_text_extents_t ext;
    cairo_text_extents(cr, utf8, &ext);
    // Centres the drawn ink, not the advance width or baseline. With cx = 100, a bearing of 2 and
    // a width of 40, the text starts at 78 and its ink spans 80 to 120.
    cairo_move_to(cr, cx - ext.x_bearing - ext.width / 2, cy - ext.y_bearing - ext.height / 2);
    cairo_text_path(cr, utf8);
    if (inked) {
        // Outline first, fill on top, so the letter keeps its full weight.
        cairo_path_t* path = cairo_copy_path(cr);
        // Half of the stroke lies inside the letter and is covered by the fill, so 0.8 of the ink
        // width stays visible.
        stroke_device(cr, kInk, g_inkWidth * 1.6);
        cairo_append_path(cr, path);
        cairo_path_destroy(path);
    }
    fill_flat(cr, fill);
    cairo_restore(cr);
}

bool round_button(const std::filesystem::path& file, const RoundButton& look, Color face,
                  const std::function<void(cairo_t*)>& picture) {
    return render(look.side, look.side, file, [&](cairo_t* cr) {
        const double centre = look.side / 2.0;
        set_ink_width(7);
        // The outline straddles this circle, so 3.5 of its 7 pixels reach into the inset.
        circle(cr, centre, centre, centre - look.inset);
        fill_inked(cr, face);
        set_ink_width(look.ink);
        in_box(cr, centre, centre, look.box, [&] { picture(cr); });
    });
}

}  // namespace art
