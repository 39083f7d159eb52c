/*
 * Clears the touch-to-mouse flag once at start and never sets it back.
 */
#include "app/disable_simulate_mouse.h"

#include "engine/world.h"

namespace app {

void DisableSimulateMouseAsTouch::start() {
    world().input.simulateMouseWithTouches = false;
}

}  // namespace app
