#pragma once

#include <cairo.h>

#include "art/canvas.h"

namespace art {

// The side of a main-menu button's picture; the games' button drawings are made for it.
inline constexpr int kMenuButtonSize = 256;

// A main-menu button: a rounded square of `background` with the game's picture drawn on it
// (clipped to the square), framed by the menu's bold outline.
void menu_button(cairo_t* cr, Color background, void (*picture)(cairo_t*));

}  // namespace art
