#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/canvas_layout.h"
#include "app/exit.h"
#include "app/menu_entry.h"
#include "app/play_area.h"
#include "app/scenes.h"
#include "app/touch_script.h"
#include "app/ui_build.h"
#include "app/win_layer.h"
#include "engine/collider2d.h"
#include "engine/world.h"
#include "games/drag/game8_puzzle.h"
#include "games/drag/puzzle_art.h"

namespace games {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

// The complete picture's size at slot scale.
constexpr float kBoardSide = puzzle_art::kPicturePixels * puzzle_art::kSlotScale;
constexpr float kFrame = 12;  // white border around the board
// Half the longest loose piece (a middle piece with two tabs), so whole pieces stay on screen.
constexpr float kLooseReach = 62;

constexpr Color kBackground = {0.99f, 0.94f, 0.84f, 1};
constexpr Color kFrameColor = {1, 1, 1, 1};
// The complete picture shows faintly until the last piece is in.
constexpr Color kBaseBefore = {0.8f, 0.8f, 0.8f, 0.25f};

// Where the loose pieces wait, in the board's units around its centre.
using Arrangement = std::array<Vec2, 8>;
// Two columns of four right of the board, for wide screens.
constexpr Arrangement kBeside = {{{275, 255},
                                  {455, 255},
                                  {275, 85},
                                  {455, 85},
                                  {275, -85},
                                  {455, -85},
                                  {275, -255},
                                  {455, -255}}};
// Two rows of four under the board, for tall screens.
constexpr Arrangement kBelow = {{{-270, -290},
                                 {-90, -290},
                                 {90, -290},
                                 {270, -290},
                                 {-270, -460},
                                 {-90, -460},
                                 {90, -460},
                                 {270, -460}}};

// The board with its frame and every waiting piece, in the board's units.
app::Box contentOf(const Arrangement& loose) {
    constexpr float half = kBoardSide / 2 + kFrame;
    app::Box box{{-half, -half}, {half, half}};
    for (Vec2 p : loose) {
        box.min = {std::min(box.min.x, p.x - kLooseReach), std::min(box.min.y, p.y - kLooseReach)};
        box.max = {std::max(box.max.x, p.x + kLooseReach), std::max(box.max.y, p.y + kLooseReach)};
    }
    return box;
}

// Picks where the loose pieces wait for the screen's shape when the scene opens, and keeps the
// board and its pieces in the play area, shrunk if need be (never enlarged), as the window changes.
// Moving or scaling the board leaves the game's numbers alone: they are in the board's units.
class PuzzleLayout : public app::CanvasLayout {
  public:
    Object* board = nullptr;
    std::array<engine::RawImage*, 8> loose{};

  protected:
    void awake() override {
        const Vec2 canvas = object().rect()->size();
        const Arrangement& chosen =
            fit(contentOf(kBelow), canvas) > fit(contentOf(kBeside), canvas) ? kBelow : kBeside;
        for (std::size_t i = 0; i < loose.size(); ++i)
            if (loose[i]) loose[i]->rect()->anchoredPosition = chosen[i];
        content_ = contentOf(chosen);
        CanvasLayout::awake();
    }

    void layout(Vec2 canvas) override {
        if (!board) return;
        const float scale = fit(content_, canvas);
        const Vec2 at = app::playArea(canvas).centre() - content_.centre() * scale;
        board->rect()->anchoredPosition = {std::round(at.x), std::round(at.y)};
        board->localScale = {scale, scale, 1};
    }

  private:
    // The scale that fits the content into the play area.
    static float fit(const app::Box& content, Vec2 canvas) {
        const Vec2 area = app::playArea(canvas).size();
        const Vec2 size = content.size();
        return std::clamp(std::min(area.x / size.x, area.y / size.y), 0.1f, 1.f);
    }

    app::Box content_{};
};

engine::RawImage& picture(Object& parent, std::string name, Vec2 size, Color color = {}) {
    Object& o = app::ui::element(parent, std::move(name), {}, size);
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

    // Slots and loose pieces share the board as parent, so their positions compare directly.
    Object& board = app::ui::element(canvas, "Tablero", {}, {kBoardSide, kBoardSide});
    const Object& frame =
        picture(board, "Marco", {kBoardSide + 2 * kFrame, kBoardSide + 2 * kFrame}, kFrameColor)
            .object();
    game.baseImage = &picture(board, "ImagenBase", {kBoardSide, kBoardSide}, kBaseBefore);
    game.capaTipo = &picture(board, "CapaTipo", {kBoardSide, kBoardSide});
    for (int i = 0; i < 9; ++i)
        game.piezas_fijas[i] = &picture(board, "Fija" + std::to_string(i + 1), {100, 100});
    for (int i = 0; i < 8; ++i) {
        engine::RawImage& pieza = picture(board, "Pieza" + std::to_string(i + 1), {100, 100});
        pieza.object().add<engine::BoxCollider2D>().size = {100, 100};
        game.piezas_mov[i] = &pieza;
    }

    auto& layout = canvas.add<PuzzleLayout>();
    layout.board = &board;
    layout.loose = game.piezas_mov;

    game.soundTouch = world.resources.sound(puzzle_art::kSoundTouch);
    game.soundOK = world.resources.sound(puzzle_art::kSoundOk);
    game.soundAparecePieza = world.resources.sound(puzzle_art::kSoundAppear);
    game.soundWinIni = world.resources.sound(puzzle_art::kSoundWin);

    game.exitButton = app::addExitButton(canvas).object().rect();
    game.WinLayer = &app::addWinLayer(world, {.content = {&frame}});
}

const app::SceneSetup kScene("Game8_Puzzle", buildPuzzleScene);
const app::MenuEntry kMenuEntry(puzzle_art::kMenuSlot, "Game8_Puzzle");

}  // namespace

}  // namespace games
