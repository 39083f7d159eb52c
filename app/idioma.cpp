/*
 * Copies the string for the chosen language to the Text on the same object; it runs only in start,
 * so a language chosen later does not change a label already started.
 */
#include "app/idioma.h"

#include "app/game_helper.h"
#include "engine/object.h"
#include "engine/ui_graphics.h"

namespace app {

void Idioma::start() {
    const std::string* picked = nullptr;
    switch (GameHelper::IDIOMA) {
        case 1:
            picked = &Ingles;
            break;
        case 2:
            picked = &Español;
            break;
        case 3:
            picked = &Portugues;
            break;
        default:
            return;  // an unknown code leaves the scene's text
    }
    if (auto* label = get<engine::Text>()) label->text = *picked;
}

}  // namespace app
