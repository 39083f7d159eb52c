#pragma once

#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class Object;
}

namespace app {

// Where the exit button sits, in canvas units: its size, and the offset from the canvas's top
// left corner to its centre.
inline constexpr engine::Vec2 kExitButtonSize{110, 110};
inline constexpr engine::Vec2 kExitButtonInset{78, -78};

// How high above the canvas's centre play may reach under the exit button, a gap below it.
inline float belowExitButton(engine::Vec2 canvas) {
    return canvas.y / 2 + kExitButtonInset.y - kExitButtonSize.y / 2 - 12;
}

// The back or close button of an activity. The Back key (Escape on a desktop) does the same,
// unless an open dialog takes it.
class Exit : public engine::Component {
  public:
    bool toMainMenu = true;
    bool toExitApp = false;
    std::string sceneName;
    bool showIntestitial = false;

    void onTouchExit();

  protected:
    void start() override;
    void update() override;
};

// A round exit button at the top left of the canvas, named "Exit", bound to Exit::onTouchExit.
Exit& addExitButton(engine::Object& canvas);

}  // namespace app
