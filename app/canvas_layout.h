#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace app {

// Base of the components that fit a scene to its canvas: layout(canvasSize) runs when the
// component wakes and again whenever the canvas it is under changes size, as when the window is
// resized or the device turned. The size is in canvas units and never zero.
class CanvasLayout : public engine::Component {
  protected:
    virtual void layout(engine::Vec2 canvasSize) = 0;

    void awake() override { follow(); }
    void lateUpdate() override { follow(); }
    // Lays out again now, as for a new canvas size.
    void relayout() {
        laidOutFor_ = {-1, -1};
        follow();
    }

  private:
    void follow();
    engine::Vec2 laidOutFor_{-1, -1};
};

}  // namespace app
