#pragma once

#include <algorithm>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui_rect.h"

namespace app {

// Scales a UI element down (never up) so that it keeps a margin inside its
// parent's rectangle; dialogs stay whole on narrow or short windows.
class ShrinkToFit : public engine::Component {
  public:
    float margin = 16;

  protected:
    void awake() override { fit(); }
    void lateUpdate() override { fit(); }

  private:
    void fit() {
        engine::Object* parent = object().parent();
        engine::Rect* own = object().rect();
        if (!parent || !parent->rect() || !own) return;
        engine::Vec2 room = parent->rect()->size();
        engine::Vec2 size = own->size();
        if (size.x <= 0 || size.y <= 0) return;
        float s = std::min({1.f, (room.x - 2 * margin) / size.x, (room.y - 2 * margin) / size.y});
        s = std::max(s, 0.1f);
        object().localScale = {s, s, 1};
    }
};

}  // namespace app
