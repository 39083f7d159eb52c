/*
 * Builds the goose menu scene: a canvas with a goose picture and four cards, one for each number
 * of players. A card's press goes to the Game4_Menu component on the same canvas, which starts the
 * board. MenuLayout holds pointers to the cards and the goose, filled in while the scene is built,
 * and places and scales them to suit the canvas size it is given.
 */
#include <algorithm>
#include <array>
#include <string>

#include "app/canvas_layout.h"
#include "app/exit.h"
#include "app/menu_entry.h"
#include "app/play_area.h"
#include "app/scenes.h"
#include "app/ui_build.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/world.h"
#include "games/goose/game4_menu.h"
#include "games/goose/goose_art.h"

namespace games {

namespace {

using engine::Object;
using engine::Vec2;
namespace art = goose_art;

constexpr Vec2 kButton{270, 300};
constexpr float kGap = 28;
constexpr float kGoose = 260;  // the goose over the buttons, where there is room
constexpr engine::Color kInk = {0.23f, 0.18f, 0.31f, 1};
// Each button's card: one of the players' colours, lightened.
constexpr std::array<engine::Color, 4> kCards = {{
    {1.0f, 0.86f, 0.45f, 1},
    {0.62f, 0.9f, 0.66f, 1},
    {1.0f, 0.66f, 0.62f, 1},
    {0.55f, 0.78f, 1.0f, 1},
}};

// The buttons in a row, or two by two when the screen is narrow; the goose above them.
class MenuLayout : public app::CanvasLayout {
  public:
    std::array<Object*, 4> buttons{};
    Object* goose = nullptr;

  protected:
    void layout(Vec2 canvas) override {
        const app::Box area = app::playArea(canvas);
        const Vec2 room = area.size();
        const Vec2 row{4 * kButton.x + 3 * kGap, kButton.y};
        const Vec2 square{2 * kButton.x + kGap, 2 * kButton.y + kGap};
        // The scale at which a block fits the room, at most 1, with 156 units of height (0.6 of
        // kGoose) kept back for the goose.
        auto fit = [&](Vec2 block) {
            return std::min({1.f, room.x / block.x, (room.y - kGoose * 0.6f) / block.y});
        };
        // A tie goes to the row. In a room of 700 by 1200 the row fits at 700/1164, about 0.6, and
        // the square at 1, so the cards stand two by two.
        const bool inRow = fit(row) >= fit(square);
        // Cards shrink no further than 0.3, even if the block then outgrows the room.
        const float scale = std::max(0.3f, inRow ? fit(row) : fit(square));
        const Vec2 block = (inRow ? row : square) * scale;
        // The goose gets the height the block leaves, up to 312 at full scale; with none left, no
        // strip is reserved and the block stays centred.
        const float gooseSide = std::min(kGoose * scale * 1.2f, room.y - block.y - kGap);
        const float top = gooseSide > 0 ? gooseSide + kGap * scale : 0;
        // Block and goose strip are centred together. In a room of 1200 by 700 the strip is 340
        // high, so the block moves down 170 and the goose's centre lands 150 above the middle.
        const Vec2 centre{area.centre().x, area.centre().y - top / 2};
        for (int k = 0; k < 4; ++k) {
            if (!buttons[k]) continue;
            const int column = inRow ? k : k % 2, line = inRow ? 0 : k / 2;
            const int columns = inRow ? 4 : 2, lines = inRow ? 1 : 2;
            const Vec2 step = (kButton + Vec2{kGap, kGap}) * scale;
            buttons[k]->rect()->anchoredPosition = {
                centre.x + (column - (columns - 1) / 2.f) * step.x,
                centre.y - (line - (lines - 1) / 2.f) * step.y};
            buttons[k]->localScale = {scale, scale, 1};
        }
        if (goose) {
            goose->setActive(gooseSide > 60);
            goose->rect()->anchoredPosition = {centre.x, centre.y + block.y / 2 + top / 2};
            goose->rect()->sizeDelta = {gooseSide, gooseSide};
        }
    }
};

// A card with k tokens on it and its caption under them.
Object& playerButton(engine::World& world, Object& panel, int k, Game4_Menu& menu) {
    const int players = k + 1;
    // Game4_Menu finds the caption by the path "Panel/1J/Texto" and so on, so these names must
    // change together with its own. The press handler keeps a reference to menu, which must
    // outlive the button.
    engine::Button& b = app::ui::button(
        panel, std::to_string(players) + "J", {}, kButton, art::kPanel,
        [&menu, players] { menu.cargarJuegoOca(players); }, {}, kCards[k]);
    Object& o = b.object();
    // One child plays against the computer: its token and the computer's, smaller.
    const int shown = players == 1 ? 2 : players;
    const float side = shown <= 2 ? 110 : 76;
    for (int i = 0; i < shown; ++i) {
        const bool computer = players == 1 && i == 1;
        const float s = computer ? side * 0.7f : side;
        // Centred on the card: two tokens sit at -56 and 56, four at -87, -29, 29 and 87. Three or
        // four overlap, being 76 wide but 58 apart.
        const float x = (i - (shown - 1) / 2.f) * (shown <= 2 ? 112 : 58);
        const float y = shown == 4 && i % 2 ? 24 : 40;
        Object& token = app::ui::element(o, "Ficha" + std::to_string(i), {x, y}, {s, s});
        auto& picture = app::ui::image(token, {});
        picture.texture = world.resources.texture(art::token(i));
        picture.raycastTarget = false;
    }
    Object& caption = app::ui::element(o, "Texto", {0, -92}, {kButton.x - 30, 70});
    // This English caption stays if the language index has no translation.
    auto& t = app::ui::text(caption, std::to_string(players) + " PLAYER" + (players > 1 ? "S" : ""),
                            44, {1, 1, 1, 1});
    t.bold = true;
    t.outline = kInk;
    t.shrinkToFit = true;
    t.raycastTarget = false;
    return o;
}

void buildMenu(engine::World& world) {
    Object& canvas = app::ui::canvas(world, "Canvas");
    app::ui::background(canvas, "Background", "Textures/Menu/background");
    auto& menu = canvas.add<Game4_Menu>();
    auto& layout = canvas.add<MenuLayout>();
    Object& goose = app::ui::element(canvas, "Oca", {}, {kGoose, kGoose});
    app::ui::image(goose, art::show(art::Show::Oca)).raycastTarget = false;
    layout.goose = &goose;
    Object& panel = app::ui::fill(canvas, "Panel");
    for (int k = 0; k < 4; ++k) layout.buttons[k] = &playerButton(world, panel, k, menu);
    app::addExitButton(canvas);
}

// The menu entry refers to the scene by this same name.
const app::SceneSetup kScene("Game4_Menu", buildMenu);
const app::MenuEntry kMenuEntry(goose_art::kMenuSlot, "Game4_Menu");

}  // namespace

}  // namespace games
