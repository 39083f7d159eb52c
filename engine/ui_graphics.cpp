/*
 * Takes a graphic's rectangle from its object and multiplies colour by state tint, alpha included.
 */
#include "engine/ui_graphics.h"

#include "engine/object.h"

namespace engine {

Rect* Graphic::rect() const {
    return object().rect();
}

Color Graphic::drawnColor() const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
            color.a * stateTint.a};
}

}  // namespace engine
