/*
 * Multiplies the current threshold by the scale of the canvas on the same object and drops the
 * fraction: 10 at 1.25 becomes 12.
 */
#include "app/drag_threshold.h"

#include "engine/ui_rect.h"
#include "engine/world.h"

namespace app {

void DragThreshold::start() {
    defaultDrag = world().events.dragThreshold;
    myCanvas = get<engine::Canvas>();
    if (!myCanvas) return;
    world().events.dragThreshold = static_cast<int>(float(defaultDrag) * myCanvas->scaleFactor);
}

}  // namespace app
