#pragma once

#include <cairo.h>

#include "app/menu_art.h"

// The main menu's pictures, each drawn onto a fresh canvas of its own size.
namespace menu {

inline constexpr int kFlagWidth = app::menu_art::kFlagWidth,
                     kFlagHeight = app::menu_art::kFlagHeight;
inline constexpr int kParentsSize = app::menu_art::kParentsPixels;

void background(cairo_t* cr, int width, int height);
// The app icon on a square of side `size`.
void icon(cairo_t* cr, int size);

void flag_en(cairo_t* cr);
void flag_es(cairo_t* cr);
void flag_pt(cairo_t* cr);
void parents(cairo_t* cr);
void parents_fill(cairo_t* cr);

}  // namespace menu
