#pragma once

#include <string>

#include "engine/component.h"

namespace engine {
class Object;
}

namespace app {

// The back or close button of an activity. The Back key (Escape on a desktop) does the same.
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
