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

void DragThreshold::onDestroy() {
    // The threshold belongs to this scene; the next one starts from the default again.
    if (myCanvas) world().events.dragThreshold = defaultDrag;
}

}  // namespace app
