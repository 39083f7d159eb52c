#pragma once

#include "engine/component.h"

namespace engine {
class Canvas;
}

namespace app {

// Scales the event system's drag threshold by the canvas scale, so a drag starts after the same
// finger travel on every screen.
class DragThreshold : public engine::Component {
  public:
    engine::Canvas* myCanvas = nullptr;
    int defaultDrag = 0;

  protected:
    void start() override;
};

}  // namespace app
