#pragma once

#include <cairo.h>

// The main menu's pictures, each drawn onto a fresh canvas of its own size.
namespace menu {

inline constexpr int kGameCount = 15;
inline constexpr int kButtonSize = 256;
inline constexpr int kFlagWidth = 200, kFlagHeight = 130;
inline constexpr int kParentsSize = 160;

// `game` is 1..kGameCount.
void game_button(cairo_t* cr, int game);

void background(cairo_t* cr, int width, int height);
// The app icon on a square of side `size`.
void icon(cairo_t* cr, int size);

void flag_en(cairo_t* cr);
void flag_es(cairo_t* cr);
void flag_pt(cairo_t* cr);
void parents(cairo_t* cr);
void parents_fill(cairo_t* cr);

}  // namespace menu
