#pragma once

#include <memory>
#include <string>

#include "engine/backend.h"
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Rect;

// Something drawn in a UI rectangle and hit by the pointer.
class Graphic : public Component {
  public:
    Color color;
    bool raycastTarget = true;
    // Set by a button's pressed or disabled look; multiplies color when drawn.
    Color stateTint;

    Rect* rect() const;
    Color drawnColor() const;
};

class Text : public Graphic {
  public:
    enum class Align { Left, Center, Right };
    std::string text;  // UTF-8
    float fontSize = 32;
    Align align = Align::Center;
    bool bold = false;
    Color outline{0, 0, 0, 0};  // drawn around the glyphs when alpha > 0
    // Kept on one line and drawn smaller, in the same shape, when it would not fit its rectangle.
    bool shrinkToFit = false;
};

class RawImage : public Graphic {
  public:
    std::shared_ptr<Texture> texture;
};

class Image : public Graphic {
  public:
    enum class Fill { None, Horizontal, Vertical, Radial360 };
    enum Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };
    std::shared_ptr<Texture> texture;  // none: a plain coloured rectangle
    Fill fill = Fill::None;
    int fillOrigin =
        0;  // Radial360: Origin360; Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;
};

}  // namespace engine
