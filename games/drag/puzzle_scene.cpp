#include "games/drag/puzzle_scene.h"

#include <string>

#include "app/exit.h"
#include "app/touch_script.h"
#include "app/ui_build.h"
#include "app/win_layer.h"
#include "engine/collider2d.h"
#include "engine/world.h"
#include "games/drag/game8_puzzle.h"

namespace games {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

// The complete picture's size: the 705-pixel picture at slot scale.
constexpr float kBoardSide = 705 * Game8_Puzzle::kSlotScale;
// The board sits left of centre; the loose pieces wait in two columns on its right.
constexpr Vec2 kBoardPosition{-170, 0};
constexpr Vec2 kLooseStart[8] = {{275, 255}, {455, 255}, {275, 85},   {455, 85},
                                 {275, -85}, {455, -85}, {275, -255}, {455, -255}};
constexpr Color kBackground = {0.75f, 0.88f, 0.98f, 1};
constexpr Color kBoardFrame = {1, 1, 1, 0.85f};
// The complete picture shows faintly until the last piece is in.
constexpr Color kBaseBefore = {0.8f, 0.8f, 0.8f, 0.25f};

engine::RawImage& picture(Object& parent, std::string name, Vec2 position, Vec2 size,
                          Color color = {}) {
    Object& o = app::ui::element(parent, std::move(name), position, size);
    auto& image = o.add<engine::RawImage>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

void buildPuzzleScene(engine::World& world) {
    Object& canvas = app::ui::canvas(world, "Canvas");
    app::ui::image(app::ui::fill(canvas, "Fondo"), "", kBackground).raycastTarget = false;

    Object& controllerObject = world.createRoot("Game8_Puzzle");
    controllerObject.add<engine::AudioSource>();
    auto& game = controllerObject.add<Game8_Puzzle>();
    world.createRoot("TouchScript").add<app::TouchScript>();

    picture(canvas, "Marco", kBoardPosition, {kBoardSide + 24, kBoardSide + 24}, kBoardFrame);
    Object& board = app::ui::element(canvas, "Tablero", kBoardPosition, {kBoardSide, kBoardSide});
    game.baseImage = &picture(board, "ImagenBase", {}, {kBoardSide, kBoardSide}, kBaseBefore);
    game.capaTipo = &picture(board, "CapaTipo", {}, {kBoardSide, kBoardSide});
    for (int i = 0; i < 9; ++i)
        game.piezas_fijas[i] = &picture(board, "Fija" + std::to_string(i + 1), {}, {100, 100});
    for (int i = 0; i < 8; ++i) {
        engine::RawImage& pieza =
            picture(board, "Pieza" + std::to_string(i + 1), kLooseStart[i], {100, 100});
        pieza.object().add<engine::BoxCollider2D>().size = {100, 100};
        game.piezas_mov[i] = &pieza;
    }

    game.soundTouch = world.resources.sound("Sonidos/Game8_Puzzle/touch");
    game.soundOK = world.resources.sound("Sonidos/Game8_Puzzle/ok");
    game.soundAparecePieza = world.resources.sound("Sonidos/Game8_Puzzle/aparece");
    game.soundWinIni = world.resources.sound("Sonidos/Game8_Puzzle/win_ini");

    app::addExitButton(canvas);
    game.WinLayer = &app::addWinLayer(world);
}

}  // namespace

void registerPuzzleScene(engine::World& world) {
    world.registerScene("Game8_Puzzle", buildPuzzleScene);
}

}  // namespace games
