#include "art/jigsaw_knob.h"

#include <cmath>
#include <numbers>

namespace art {

namespace {
// Profile in the edge's own frame: u along the edge, v outwards (pixels at scale 1).
constexpr double kBaseHalf = 36.0;
constexpr double kHeadRadius = 46.0;
constexpr double kHeadCentre = kKnobReach - kHeadRadius;
constexpr double kHeadStart = 220.0 * std::numbers::pi / 180.0;  // lower left of the head
}  // namespace

void edge_with_knob(cairo_t* cr, double toX, double toY, double midX, double midY, double nx,
                    double ny, double scale) {
    double fromX, fromY;
    cairo_get_current_point(cr, &fromX, &fromY);
    double len = std::hypot(toX - fromX, toY - fromY);
    double dx = (toX - fromX) / len, dy = (toY - fromY) / len;

    cairo_save(cr);
    cairo_matrix_t frame;
    cairo_matrix_init(&frame, dx, dy, nx, ny, midX, midY);
    cairo_transform(cr, &frame);
    cairo_scale(cr, scale, scale);
    // The neck pinches in before the round head, so a piece holds its neighbour.
    double sx = kHeadRadius * std::cos(kHeadStart),
           sy = kHeadCentre + kHeadRadius * std::sin(kHeadStart);
    cairo_line_to(cr, -kBaseHalf, 0);
    cairo_curve_to(cr, -22, 0, sx + 7.7, sy - 9.2, sx, sy);
    cairo_arc_negative(cr, 0, kHeadCentre, kHeadRadius, kHeadStart, std::numbers::pi - kHeadStart);
    cairo_curve_to(cr, -sx - 7.7, sy - 9.2, 22, 0, kBaseHalf, 0);
    cairo_restore(cr);
    cairo_line_to(cr, toX, toY);
}

}  // namespace art
