#pragma once

#include <cairo.h>

#include "games/goose/goose_art.h"

// The pictures of the goose board's special squares, each drawn in the 100-unit frame of
// art::in_box (-50..50, y down).
namespace goose_motifs {

void bridge(cairo_t* cr);
void two_dice(cairo_t* cr);
void inn(cairo_t* cr);
void well(cairo_t* cr);
void maze(cairo_t* cr);
void prison(cairo_t* cr);
void skull(cairo_t* cr);
void trophy(cairo_t* cr);
void start_flag(cairo_t* cr);

// The picture of a square of this kind (the goose for both goose kinds); nothing for ordinary
// squares.
void square(cairo_t* cr, games::goose_art::Kind kind);

}  // namespace goose_motifs
