#pragma once

#include <cairo.h>

#include "art/canvas.h"

// Reusable pictures, each drawn in the 100-unit frame set up by in_box (-50..50, y down).
namespace art {

// Things a child names at once (memory cards, counting).
void apple(cairo_t* cr);
void dog(cairo_t* cr);
void cat(cairo_t* cr);
void sun(cairo_t* cr);
void fish(cairo_t* cr, Color body);
void car(cairo_t* cr, Color body);
void flower(cairo_t* cr, Color petals);
void butterfly(cairo_t* cr);
void house(cairo_t* cr);

// Scenery.
void cloud(cairo_t* cr);
void tree(cairo_t* cr);
void ball(cairo_t* cr, Color body);

// Activity symbols for the menu.
void pencil(cairo_t* cr);
void crayon(cairo_t* cr, Color body);
void goose(cairo_t* cr);
void die(cairo_t* cr, int pips);
void chameleon(cairo_t* cr);
void rocket(cairo_t* cr);
void bus(cairo_t* cr);
void school(cairo_t* cr);
void note(cairo_t* cr, Color body);
void puzzle_piece(cairo_t* cr, Color body);

}  // namespace art
