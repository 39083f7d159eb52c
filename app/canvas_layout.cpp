/*
 * Walks up from the object to the nearest canvas and calls layout only when that canvas's size is
 * new and positive.
 */
#include "app/canvas_layout.h"

#include "engine/object.h"
#include "engine/ui_rect.h"

namespace app {

void CanvasLayout::follow() {
    const engine::Object* o = &object();
    while (o && !o->get<engine::Canvas>()) o = o->parent();
    if (!o || !o->rect()) return;
    const engine::Vec2 size = o->rect()->size();
    if (size == laidOutFor_ || size.x <= 0 || size.y <= 0) return;
    laidOutFor_ = size;
    layout(size);
}

}  // namespace app
