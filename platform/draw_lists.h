#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class World;
class Object;
class Graphic;
class Image;
class RawImage;
class Text;
class Canvas;
class Camera;
class MeshRenderer;
class SpriteRenderer;
class LineRenderer;
}  // namespace engine

namespace platform {

// What a frame draws, found by one walk of the scene and kept until some component goes live or
// stops being live, or siblings change order: then it is found again. So a frame does not search
// the scene, nor ask every component what it is.
class DrawLists {
  public:
    // One UI picture or text, with the masks that clip it and the canvas that scales it.
    struct Ui {
        const engine::Graphic* graphic = nullptr;
        const engine::Image* image = nullptr;
        const engine::RawImage* raw = nullptr;
        const engine::Text* text = nullptr;
        std::vector<const engine::Object*>
            masks;                               // enabled masks with a rectangle, innermost first
        const engine::Canvas* canvas = nullptr;  // the nearest one above it
    };
    struct CanvasItems {
        const engine::Canvas* canvas;
        std::vector<Ui> items;  // in tree order
    };

    // Finds the lists again when the world changed since the last time.
    void refresh(const engine::World& world);

    // Live cameras in tree order.
    const std::vector<const engine::Camera*>& cameras() const { return cameras_; }
    const std::vector<const engine::MeshRenderer*>& meshes() const { return meshes_; }
    const std::vector<const engine::SpriteRenderer*>& sprites() const { return sprites_; }
    const std::vector<const engine::LineRenderer*>& lines() const { return lines_; }
    // Canvases in tree order; drawn by their sort order.
    const std::vector<CanvasItems>& canvases() const { return canvases_; }

  private:
    // canvas: the one that o is below, if any.
    void walk(const engine::Object& o, CanvasItems* canvas);
    static Ui ui(const engine::Object& o, const engine::Graphic& g);

    const engine::World* world_ = nullptr;
    std::uint64_t version_ = 0;
    bool found_ = false;
    std::vector<const engine::Camera*> cameras_;
    std::vector<const engine::MeshRenderer*> meshes_;
    std::vector<const engine::SpriteRenderer*> sprites_;
    std::vector<const engine::LineRenderer*> lines_;
    std::vector<CanvasItems> canvases_;
};

}  // namespace platform
