#pragma once

#include <cairo.h>

#include "app/menu_art.h"
#include "art/menu_button.h"
#include "recipe/recipe.h"

namespace app {

// The recipe of a game's button picture on the main menu, held as a static by the game's own
// recipes beside its app::MenuEntry:
//     const app::MenuButtonArt kButton(memory_art::kMenuSlot, 0xd7a6ff, memory);
class MenuButtonArt {
  public:
    MenuButtonArt(int number, unsigned background, void (*picture)(cairo_t*))
        : recipe_("menu button", [=](const recipe::Context& c) {
              return art::render(
                  art::kMenuButtonSize, art::kMenuButtonSize,
                  recipe::png(c, menu_art::activityButton(number)),
                  [=](cairo_t* cr) { art::menu_button(cr, art::rgb(background), picture); });
          }) {}

  private:
    recipe::Recipe recipe_;
};

}  // namespace app
