#include "app/ui_build.h"

#include "engine/world.h"

namespace app::ui {

using engine::Object;
using engine::Vec2;

Object& canvas(engine::World& world, std::string name, int sortOrder) {
    Object& o = world.createRoot(std::move(name));
    o.add<engine::Rect>();
    auto& c = o.add<engine::Canvas>();
    c.referenceResolution = kReferenceResolution;
    c.matchWidthOrHeight = 1;  // lay out by height: wide screens get more room at the sides
    c.sortOrder = sortOrder;
    c.layout(world.device.screenSize);
    return o;
}

Object& element(Object& parent, std::string name, Vec2 position, Vec2 size, Vec2 anchor) {
    Object& o = parent.addChild(std::move(name));
    auto& r = o.add<engine::Rect>();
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

engine::Text& text(Object& o, std::string value, float fontSize, engine::Color color) {
    auto& t = o.add<engine::Text>();
    t.text = std::move(value);
    t.fontSize = fontSize;
    t.color = color;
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
    if (onClick) b.onClick.push_back(std::move(onClick));
    if (!label.empty()) {
        Object& l = fill(o, "Text");
        text(l, std::move(label), size.y * 0.42f);
    }
    return b;
}

}  // namespace app::ui
