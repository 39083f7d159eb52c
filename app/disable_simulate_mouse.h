#pragma once

#include "engine/component.h"

namespace app {

// Stops touches from also driving the mouse, for the rest of the process.
class DisableSimulateMouseAsTouch : public engine::Component {
  protected:
    void start() override;
};

}  // namespace app
