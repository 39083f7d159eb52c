/*
 * Builds the interface of a scene out of engine objects and components. canvas() makes the root,
 * element() and fill() hang rectangles below it, and image(), rawImage() and text() put a graphic
 * on an object that has one; button() joins these steps. Backgrounds start with no size and carry
 * a layout component that sizes them to the canvas, after picking the file that suits the screen
 * where copies exist.
 */
#include "app/ui_build.h"

#include <algorithm>

#include "app/canvas_layout.h"
#include "app/fitted_screens.h"
#include "engine/world.h"

namespace app::ui {

using engine::Object;
using engine::Vec2;

namespace {

// Sizes its picture to cover the canvas at the texture's aspect; without a texture it just fills.
class CoverCanvas : public CanvasLayout {
  protected:
    void layout(Vec2 canvas) override {
        auto* picture = get<engine::RawImage>();
        const engine::Texture* t = picture ? picture->texture.get() : nullptr;
        if (!t || t->width <= 0 || t->height <= 0) {
            object().rect()->sizeDelta = canvas;
            return;
        }
        const Vec2 size{float(t->width), float(t->height)};
        // The larger ratio leaves no side bare: a 1000 x 500 texture on a 1280 x 960 canvas takes
        // max(1.28, 1.92), so it becomes 1920 x 960 and loses 320 units at each side.
        object().rect()->sizeDelta = size * std::max(canvas.x / size.x, canvas.y / size.y);
    }
};

// A cover picture that shows its copy made for the screen, where there is one, and else the
// picture itself; each loaded once it shows.
class FittedCover : public CoverCanvas {
  public:
    // Set this before the component wakes: choose() reads it again only when the screen size
    // changes.
    std::string texture;

  protected:
    void awake() override {
        // The picture comes first, because its size decides the layout.
        choose();
        CoverCanvas::awake();
    }
    void lateUpdate() override {
        // A new picture may have another aspect, so its size is worked out again.
        if (choose())
            relayout();
        else
            CoverCanvas::lateUpdate();
    }

  private:
    // Whether the picture changed.
    bool choose() {
        const Vec2 screen = world().device.screenSize;
        if (screen == chosenFor_) return false;
        chosenFor_ = screen;
        std::string path = texture;
        // Both sides must match exactly; a screen one pixel off gets the picture itself.
        for (ScreenSize s : kFittedScreens)
            if (float(s.width) == screen.x && float(s.height) == screen.y)
                path = fittedPicture(texture, s);
        auto* picture = get<engine::RawImage>();
        if (!picture) return false;
        auto chosen = world().resources.texture(path);
        if (chosen == picture->texture) return false;
        picture->texture = std::move(chosen);
        return true;
    }
    // No screen has this size, so the first choose() always goes through.
    Vec2 chosenFor_{-1, -1};
};

}  // namespace

Object& canvas(engine::World& world, std::string name, int sortOrder) {
    Object& o = world.createRoot(std::move(name));
    o.add<engine::Rect>();
    auto& c = o.add<engine::Canvas>();
    // A 1024 x 768 screen is then 960 x 720 units, and the same screen upright 720 x 960.
    c.referenceResolution = kReferenceResolution;
    c.matchShorterSide = true;  // the longer side gives the play more room
    c.sortOrder = sortOrder;
    c.layout(world.device.screenSize);
    return o;
}

Object& element(Object& parent, std::string name, Vec2 position, Vec2 size, Vec2 anchor) {
    Object& o = parent.addChild(std::move(name));
    auto& r = o.add<engine::Rect>();
    // With both anchors on one point the element does not stretch with its parent, and sizeDelta
    // is its whole size.
    r.anchorMin = r.anchorMax = anchor;
    r.sizeDelta = size;
    r.anchoredPosition = position;
    return o;
}

Object& fill(Object& parent, std::string name) {
    Object& o = parent.addChild(std::move(name));
    o.add<engine::Rect>().stretch();
    return o;
}

engine::Image& image(Object& o, std::string_view texture, engine::Color color) {
    auto& img = o.add<engine::Image>();
    if (!texture.empty()) img.texture = o.world().resources.texture(texture);
    img.color = color;
    return img;
}

engine::RawImage& rawImage(Object& o, std::string_view texture, engine::Color color) {
    auto& img = o.add<engine::RawImage>();
    if (!texture.empty()) img.texture = o.world().resources.texture(texture);
    img.color = color;
    return img;
}

engine::RawImage& background(Object& canvas, std::string name, std::string_view texture) {
    Object& o = element(canvas, std::move(name), {0, 0}, {0, 0});  // sized when it wakes
    auto& picture = rawImage(o, texture);
    picture.raycastTarget = false;
    o.add<CoverCanvas>();
    return picture;
}

engine::RawImage& fittedBackground(Object& canvas, std::string name, std::string_view texture) {
    Object& o = element(canvas, std::move(name), {0, 0}, {0, 0});  // sized when it wakes
    // Left without a texture, as FittedCover loads the one that the screen needs.
    auto& picture = rawImage(o, "");
    picture.raycastTarget = false;
    o.add<FittedCover>().texture = std::string(texture);
    return picture;
}

engine::Text& text(Object& o, std::string value, float fontSize, engine::Color color) {
    auto& t = o.add<engine::Text>();
    t.text = std::move(value);
    t.fontSize = fontSize;
    t.color = color;
    // Taps pass through the words to what lies under them, such as the button that a label covers.
    t.raycastTarget = false;
    return t;
}

engine::Button& button(Object& parent, std::string name, Vec2 position, Vec2 size,
                       std::string_view texture, std::function<void()> onClick, std::string label,
                       engine::Color color) {
    Object& o = element(parent, std::move(name), position, size);
    auto& img = image(o, texture, color);
    auto& b = o.add<engine::Button>();
    b.targetGraphic = &img;
    // An empty function is left out, since calling one throws.
    if (onClick) b.onClick.push_back(std::move(onClick));
    if (!label.empty()) {
        // The win screen finds the label by this name, so the two must change together.
        Object& l = fill(o, "Text");
        // The letters follow the button's height: 110 units high gives a font size of 46.2.
        text(l, std::move(label), size.y * 0.42f);
    }
    return b;
}

}  // namespace app::ui
