#pragma once

#include <cairo.h>

namespace art {

// The knob of a jigsaw edge, sized for a 235-pixel cell: it reaches this far past the edge.
inline constexpr double kKnobReach = 100.0;

// Appends to the current path a straight edge from the current point to (toX, toY), with a
// knob centred on (midX, midY) bulging towards the unit vector (nx, ny). The knob is
// symmetric, so the two pieces sharing an edge trace exactly the same curve. `scale`
// resizes the knob for cells other than 235 pixels.
void edge_with_knob(cairo_t* cr, double toX, double toY, double midX, double midY, double nx,
                    double ny, double scale = 1.0);

}  // namespace art
