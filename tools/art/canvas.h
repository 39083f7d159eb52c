#pragma once

#include <cairo.h>

#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <numbers>

// Shared cairo helpers for the picture generators: one flat, bright style with
// thick rounded outlines in a single ink colour.
namespace art {

struct Color {
    double r, g, b, a = 1.0;
};

constexpr Color rgb(unsigned hex, double a = 1.0) {
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, a};
}

inline constexpr Color kInk = rgb(0x3b2f4f);
inline constexpr Color kWhite = rgb(0xffffff);
inline constexpr double kPi = std::numbers::pi;

// An RGBA image surface with its drawing context; an opaque one has no alpha channel and is
// saved without one, so the game copies it instead of blending it.
class Canvas {
  public:
    Canvas(int width, int height, bool opaque = false);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Writes the image as PNG, creating parent folders; false (with a message) on failure.
    bool save(const std::filesystem::path& file) const;

  private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Saves the picture scaled to cover width x height, cropped to its middle: what a full-screen
// background shows of it on a screen of that size.
bool save_covering(const Canvas& picture, int width, int height, const std::filesystem::path& file);

// Draws a picture onto a fresh canvas of its own size and saves it as PNG.
template <class Draw>
bool render(int width, int height, const std::filesystem::path& file, Draw&& draw) {
    Canvas c(width, height);
    draw(c.cr());
    return c.save(file);
}
// The same for a picture that covers every pixel (a backdrop).
template <class Draw>
bool render_opaque(int width, int height, const std::filesystem::path& file, Draw&& draw) {
    Canvas c(width, height, true);
    draw(c.cr());
    return c.save(file);
}

// Outline width in device pixels, used by every outlined shape until changed.
void set_ink_width(double px);
double ink_width();

void set_color(cairo_t* cr, Color c);
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void circle(cairo_t* cr, double cx, double cy, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Straight lines through the points, as a new part of the path; a polygon closes it.
using Points = std::initializer_list<std::array<double, 2>>;
void polyline(cairo_t* cr, Points points);
void polygon(cairo_t* cr, Points points);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5,
          double turn = 0.0);

// Fill the current path and outline it in ink; the path is consumed.
void fill_inked(cairo_t* cr, Color fill);
// Fill the current path without an outline; the path is consumed.
void fill_flat(cairo_t* cr, Color fill);
// Fill a path made of overlapping parts (a cloud, a canopy) with one outline around the
// whole; the path is consumed.
void fill_union_inked(cairo_t* cr, Color fill);
// Stroke the current path as an inked tube `width` user units wide; the path is consumed.
void tube_inked(cairo_t* cr, Color fill, double width);
// Stroke the current path in ink, `scale` times the ink width; the path is consumed.
void stroke_inked(cairo_t* cr, double scale = 1.0);
// Stroke the current path in a colour with a width in device pixels; the path is consumed.
void stroke_color(cairo_t* cr, Color c, double px);

// Bold rounded lettering centred on (cx, cy); `size` is the cap height in user units.
void text_centered(cairo_t* cr, const char* utf8, double cx, double cy, double size, Color fill,
                   bool inked = true);

// Runs `draw` in a 100-unit frame (-50..50 both ways) mapped onto a box of side `size`
// centred at (cx, cy); `turn` rotates it (radians).
template <class Draw>
void in_box(cairo_t* cr, double cx, double cy, double size, Draw&& draw, double turn = 0.0) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    cairo_scale(cr, size / 100.0, size / 100.0);
    draw();
    cairo_restore(cr);
}

// Runs `stroke` with its lines dashed: `on` units drawn, `off` left out, starting `offset` into
// the pattern; lines after it are whole again.
template <class Stroke>
void dashed(cairo_t* cr, double on, double off, Stroke&& stroke, double offset = 0) {
    const double dashes[] = {on, off};
    cairo_save(cr);
    cairo_set_dash(cr, dashes, 2, offset);
    stroke();
    cairo_restore(cr);
}

// Runs `draw` twice: as is and mirrored left-right about x = 0.
template <class Draw>
void mirrored(cairo_t* cr, Draw&& draw) {
    draw();
    cairo_save(cr);
    cairo_scale(cr, -1, 1);
    draw();
    cairo_restore(cr);
}

// How a round button's picture is made: a disc `inset` from the edges of a `side` square, and
// the picture drawn in a box of `box` at its centre (in in_box units), outlined `ink` wide.
struct RoundButton {
    int side;
    double inset, ink, box;
};
bool round_button(const std::filesystem::path& file, const RoundButton& look, Color face,
                  const std::function<void(cairo_t*)>& picture);

}  // namespace art
