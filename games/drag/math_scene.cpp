#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "app/exit.h"
#include "app/menu_entry.h"
#include "app/scenes.h"
#include "app/touch_script.h"
#include "app/ui_build.h"
#include "app/win_layer.h"
#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/math.h"
#include "engine/ui_controls.h"
#include "engine/world.h"
#include "games/drag/drag_board.h"
#include "games/drag/game9_math.h"
#include "games/drag/math_art.h"

namespace games {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

constexpr Vec2 kPanelSize{math_art::kPanelWidth, math_art::kPanelHeight};
constexpr float kTileSide = 100;

// Inside a panel, around its centre: the pictures above, the answer zone and the help button
// below. Three rows of pictures, each one as help enlarges it, keep inside the card's border and
// above the zone.
constexpr Vec2 kGridAt{0, 55};
constexpr Vec2 kGridSize{260, 240};
constexpr Vec2 kCell{70, 70};
constexpr Vec2 kCellGap{6, 6};
constexpr Vec2 kZoneAt{-45, -125};
constexpr float kZoneSide = 110;
constexpr Vec2 kHelpAt{85, -125};
constexpr float kHelpSide = 84;  // still 1/12 of the shorter side where the board is shrunk to 4:3

// Where things lie in each arrangement of the board, in board units around its centre.
struct Arrangement {
    Vec2 board;
    drag_board::StarsAt stars;
    std::array<Vec2, Game9_Math::kPanels> panels;
    std::array<Vec2, Game9_Math::kTiles> tiles;
};

// Ten tiles in two columns, in reading order, the pair k/2 at row k/2 from the top.
constexpr std::array<Vec2, Game9_Math::kTiles> tilePairs(Vec2 topLeft) {
    std::array<Vec2, Game9_Math::kTiles> at{};
    for (int k = 0; k < Game9_Math::kTiles; ++k)
        at[k] = {topLeft.x + (k % 2) * 116.f, topLeft.y - (k / 2) * 116.f};
    return at;
}

constexpr std::array<Arrangement, 4> kArrangements = {{
    // Wide: the four panels in a row, the tiles in a row under them.
    {drag_art::kWideBoard,
     {{0, 305}},
     {{{-450, 20}, {-150, 20}, {150, 20}, {450, 20}}},
     {{{-522, -280},
       {-406, -280},
       {-290, -280},
       {-174, -280},
       {-58, -280},
       {58, -280},
       {174, -280},
       {290, -280},
       {406, -280},
       {522, -280}}}},
    // Tall: the panels two by two, the tiles in two rows under them.
    {drag_art::kTallBoard,
     {{130, 560}},
     {{{-165, 210}, {165, 210}, {-165, -190}, {165, -190}}},
     {{{-260, -460},
       {-130, -460},
       {0, -460},
       {130, -460},
       {260, -460},
       {-260, -575},
       {-130, -575},
       {0, -575},
       {130, -575},
       {260, -575}}}},
    // Near 4:3: the tiles in two columns under the exit button, the panels two by two beside
    // them, the stars in a column at the right.
    {{1000, 820},
     {{428, 0}, true},
     {{{-85, 195}, {215, 195}, {-85, -195}, {215, -195}}},
     tilePairs({-420, 149})},
    // Near 3:4: the same with the stars in a row over the panels.
    {{864, 1152},
     {{115, 482}},
     {{{-35, 160}, {265, 160}, {-35, -230}, {265, -230}}},
     tilePairs({-366, 197})},
}};

// Soft pastel cards, one colour per panel.
constexpr std::array<Color, Game9_Math::kPanels> kPanelColors = {{{1.0f, 0.86f, 0.88f, 1},
                                                                  {0.84f, 0.93f, 1.0f, 1},
                                                                  {0.88f, 0.97f, 0.84f, 1},
                                                                  {1.0f, 0.94f, 0.8f, 1}}};
constexpr Color kAnswerInk{0.23f, 0.18f, 0.31f, 1};

// Two happy hops, the second a little smaller.
engine::AnimationState hop() {
    constexpr float kLength = 0.6f;
    return {kLength, false, [](Object& o, float t) {
                const float wave =
                    std::abs(engine::sine(2 * std::numbers::pi_v<float> * t / kLength));
                // The absolute sine gives two humps in one period. The first peaks at t = 0.15
                // with 1 + 0.08 * 0.875 = 1.07, the second at t = 0.45 with 1.05, and the scale is
                // back at 1 when t reaches 0.6.
                const float s = 1 + 0.08f * wave * (1 - 0.5f * t / kLength);
                o.localScale = {s, s, 1};
            }};
}

// A quick left-right shake that dies out.
engine::AnimationState shake() {
    constexpr float kLength = 0.45f;
    return {kLength, false, [](Object& o, float t) {
                const float swing = engine::sine(2 * std::numbers::pi_v<float> * 4 * t / kLength);
                // Four full swings fit in the length while the reach shrinks linearly from 14 to
                // 0. This overwrites x instead of adding to it, so the animated object must rest
                // at x = 0.
                o.rect()->anchoredPosition.x = 14 * swing * (1 - t / kLength);
            }};
}

Object& addPanel(Object& board, Game9_Math& game, int i) {
    Object& panel = app::ui::element(board, "Panel" + std::to_string(i + 1), {}, kPanelSize);
    // The panel's parts move together when it answers.
    Object& content = app::ui::fill(panel, "Contenido");
    auto& animator = content.add<engine::Animator>();
    animator.addState("AciertoAnimation", hop());
    animator.addState("ErrorAnimation", shake());
    game.animatorPanels[i] = &animator;

    app::ui::rawImage(app::ui::fill(content, "Fondo"), math_art::kPanel, kPanelColors[i])
        .raycastTarget = false;

    Object& grid = app::ui::element(content, "Grid", kGridAt, kGridSize);
    auto& layout = grid.add<engine::GridLayout>();
    layout.cellSize = kCell;
    layout.spacing = kCellGap;
    layout.columns = 3;
    game.grid[i] = &grid;

    Object& zone = app::ui::element(content, "Zona", kZoneAt, {kZoneSide, kZoneSide});
    app::ui::rawImage(zone, math_art::kAnswerZone).raycastTarget = false;
    game.arrayZonaResultados[i] = &zone;
    auto& answer = app::ui::text(app::ui::fill(zone, "Texto"), "", 84, kAnswerInk);
    answer.bold = true;
    game.arrayTextResultados[i] = &answer;

    app::ui::button(content, "Ayuda", kHelpAt, {kHelpSide, kHelpSide}, math_art::kListen,
                    [&game, i] { game.helpPanel(i); });
    return panel;
}

void buildMathScene(engine::World& world) {
    Object& canvas = app::ui::canvas(world, "Canvas");
    app::ui::background(canvas, "Background", "Textures/Menu/background");

    Object& controller = world.createRoot("Game9_Math");
    controller.add<engine::AudioSource>();
    auto& game = controller.add<Game9_Math>();
    world.createRoot("TouchScript").add<app::TouchScript>();

    // Made below, placed by the board's layout from when the scene starts.
    auto panels = std::make_shared<std::array<Object*, Game9_Math::kPanels>>();
    Object& board = drag_board::add<Arrangement>(
        canvas, game, kArrangements, [&game, panels](const Arrangement& a) {
            for (int i = 0; i < Game9_Math::kPanels; ++i)
                drag_board::place((*panels)[i], a.panels[i]);
            for (int k = 0; k < Game9_Math::kTiles; ++k)
                drag_board::place(game.piezas_mov[k], a.tiles[k]);
        });
    game.board = &board;

    for (int n = 1; n <= math_art::kPictures; ++n)
        game.arrayTexturas.push_back(world.resources.texture(math_art::picture(n)));
    game.animatorStars = drag_board::addStars(board);
    for (int i = 0; i < Game9_Math::kPanels; ++i) (*panels)[i] = &addPanel(board, game, i);
    // The tiles come last on the board, so they are drawn over the panels they are dragged to.
    for (int k = 0; k < Game9_Math::kTiles; ++k) {
        Object& tile =
            app::ui::element(board, "Numero" + std::to_string(k), {}, {kTileSide, kTileSide});
        app::ui::rawImage(tile, math_art::tile(k)).raycastTarget = false;
        tile.add<engine::BoxCollider2D>().size = {kTileSide, kTileSide};
        game.piezas_mov[k] = &tile;
    }

    drag_board::loadSounds(game);
    app::addExitButton(canvas);
    std::vector<const Object*> play;
    for (int i = 1; i <= Game9_Math::kPanels; ++i)
        play.push_back(board.find("Panel" + std::to_string(i)));
    game.WinLayer = &app::addWinLayer(world, {.content = play});
}

const app::SceneSetup kScene("Game9_Math", buildMathScene);
const app::MenuEntry kMenuEntry(math_art::kMenuSlot, "Game9_Math");

}  // namespace

}  // namespace games
