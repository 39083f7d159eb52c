/*
 * Sorts the live components of a scene into one list per kind, for drawing. refresh compares the
 * world and its version with those of the last walk and rebuilds only on a difference. The lists
 * hold plain pointers into the world, so refresh must run before they are read.
 */
#include "platform/draw_lists.h"

#include "engine/render.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/world.h"

namespace platform {

void DrawLists::refresh(const engine::World& world) {
    if (found_ && world_ == &world && version_ == world.liveVersion()) return;
    world_ = &world;
    version_ = world.liveVersion();
    found_ = true;
    cameras_.clear();
    meshes_.clear();
    sprites_.clear();
    lines_.clear();
    canvases_.clear();
    for (const auto& root : world.roots()) walk(*root, nullptr);
}

void DrawLists::walk(const engine::Object& o, CanvasItems* canvas) {
    // An inactive object hides its whole subtree, so the walk does not go below it.
    if (!o.activeSelf()) return;
    // A canvas draws every UI element below it, nested canvases' too.
    if (auto* c = o.get<engine::Canvas>(); c && c->enabled() && !canvas)
        canvas = &canvases_.emplace_back(CanvasItems{c, {}});
    for (const auto& c : o.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* g = dynamic_cast<const engine::Graphic*>(c.get())) {
            if (canvas && o.rect()) canvas->items.push_back(ui(o, *g));
        } else if (auto* camera = dynamic_cast<const engine::Camera*>(c.get())) {
            cameras_.push_back(camera);
        } else if (auto* mesh = dynamic_cast<const engine::MeshRenderer*>(c.get())) {
            meshes_.push_back(mesh);
        } else if (auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(c.get())) {
            sprites_.push_back(sprite);
        } else if (auto* line = dynamic_cast<const engine::LineRenderer*>(c.get())) {
            lines_.push_back(line);
        }
    }
    // canvas points into canvases_, which may move its elements when it grows. None is added while
    // canvas is set, so the pointer holds for the whole subtree.
    for (const auto& child : o.children()) walk(*child, canvas);
}

DrawLists::Ui DrawLists::ui(const engine::Object& o, const engine::Graphic& g) {
    Ui ui;
    ui.graphic = &g;
    ui.image = dynamic_cast<const engine::Image*>(&g);
    ui.raw = dynamic_cast<const engine::RawImage*>(&g);
    ui.text = dynamic_cast<const engine::Text*>(&g);
    // Starts at the object itself, so its own mask or canvas counts. The climb goes on to the root
    // because outer masks clip too.
    for (const engine::Object* a = &o; a; a = a->parent()) {
        auto* mask = a->get<engine::Mask>();
        if (mask && mask->enabled() && a->rect()) ui.masks.push_back(a);
        if (!ui.canvas) ui.canvas = a->get<engine::Canvas>();
    }
    return ui;
}

}  // namespace platform
