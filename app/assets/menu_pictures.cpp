// Main menu pictures: background, flags, grown-ups' button, app icon (each game draws its own
// button).
#include "app/assets/menu_pictures.h"

#include <filesystem>
#include <string>

#include "app/menu_art.h"
#include "art/canvas.h"
#include "recipe/recipe.h"

namespace fs = std::filesystem;

namespace {

using art::render;

// Results are gathered with &=, which does not short-circuit: after a failed picture the others
// are still made, and the result is false if one or more failed.
bool make_pictures(const recipe::Context& context) {
    const fs::path menu = context.assets / "Textures/Menu";
    bool ok = true;
    ok &= render(app::menu_art::kBackgroundWidth, app::menu_art::kBackgroundHeight,
                 menu / "background.png", [](cairo_t* cr) {
                     menu::background(cr, app::menu_art::kBackgroundWidth,
                                      app::menu_art::kBackgroundHeight);
                 });
    // The flag functions take no size and compute from these same constants, so the canvas must be
    // given exactly them.
    ok &= render(menu::kFlagWidth, menu::kFlagHeight, menu / "flag_en.png", menu::flag_en);
    ok &= render(menu::kFlagWidth, menu::kFlagHeight, menu / "flag_es.png", menu::flag_es);
    ok &= render(menu::kFlagWidth, menu::kFlagHeight, menu / "flag_pt.png", menu::flag_pt);
    ok &= render(menu::kParentsSize, menu::kParentsSize, menu / "parents.png", menu::parents);
    // Same canvas size as the button, so the ring lies over the button's rim when both are shown
    // at one place and scale.
    ok &= render(menu::kParentsSize, menu::kParentsSize, menu / "parents_fill.png",
                 menu::parents_fill);
    ok &= render(256, 256, context.assets / "Textures/Icon/tumbleroo.png",
                 [](cairo_t* cr) { menu::icon(cr, 256); });
    // Also written for installing as the desktop icon, and for the web page's manifest.
    for (int size : {64, 192, 256, 512})
        ok &= render(size, size, context.icons / std::to_string(size) / "tumbleroo.png",
                     [&](cairo_t* cr) { menu::icon(cr, size); });
    return ok;
}

// Nothing here calls make_pictures directly; this static hands it to the recipe library under its
// name.
const recipe::Recipe kPictures("menu pictures", make_pictures);

}  // namespace
