#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/size_rule.h"
#include "engine/math.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"

namespace engine {
class World;
class Object;
}  // namespace engine

// Small builders the scene setups share.
namespace app::ui {

// The screen every scene is designed on; other shapes keep its shorter side (app/size_rule.h).
inline constexpr engine::Vec2 kReferenceResolution{1280, kShorterSide};

// A root canvas whose units follow the size rule: the screen's shorter side is kShorterSide units.
engine::Object& canvas(engine::World& world, std::string name, int sortOrder = 0);

// A UI object with a rectangle centred on the anchor (by default the parent's centre).
engine::Object& element(engine::Object& parent, std::string name, engine::Vec2 position,
                        engine::Vec2 size, engine::Vec2 anchor = {0.5f, 0.5f});
// A UI object that fills its parent.
engine::Object& fill(engine::Object& parent, std::string name);

engine::Image& image(engine::Object& o, std::string_view texture, engine::Color color = {});
engine::RawImage& rawImage(engine::Object& o, std::string_view texture, engine::Color color = {});
engine::Text& text(engine::Object& o, std::string value, float fontSize,
                   engine::Color color = {0.15f, 0.15f, 0.2f, 1});

// A full-screen picture for the back of a canvas: keeps the texture's aspect and covers the whole
// canvas, cropping what overflows, and follows window changes. Takes no taps.
engine::RawImage& background(engine::Object& canvas, std::string name, std::string_view texture);
// The same, for a background whose recipe also made its copies for the screens of
// kFittedScreens (app/fitted_screens.h): on those screens the copy shows, unscaled.
engine::RawImage& fittedBackground(engine::Object& canvas, std::string name,
                                   std::string_view texture);

// A tappable element: picture (or a plain colour when texture is empty),
// optional label, and the action on click.
engine::Button& button(engine::Object& parent, std::string name, engine::Vec2 position,
                       engine::Vec2 size, std::string_view texture, std::function<void()> onClick,
                       std::string label = {}, engine::Color color = {});

}  // namespace app::ui
