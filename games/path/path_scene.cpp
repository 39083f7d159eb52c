#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "app/canvas_layout.h"
#include "app/exit.h"
#include "app/menu_entry.h"
#include "app/scenes.h"
#include "app/touch_script.h"
#include "app/ui_build.h"
#include "app/win_layer.h"
#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/math.h"
#include "engine/world.h"
#include "games/path/game4_path.h"
#include "games/path/lose_layer.h"
#include "games/path/path_art.h"

namespace games {

namespace {

using engine::Object;
using engine::Vec2;

constexpr float kCell = path_art::kCell;
// The board shows the bus's column and the school's column beside the cells.
constexpr Vec2 kBoard{(path_art::kColumns + 2) * kCell, path_art::kRows* kCell};
constexpr Vec2 kBusSize{kCell * 1.15f, kCell * 1.15f * path_art::kBusHeight / path_art::kBusWidth};
constexpr Vec2 kSchoolSize{kCell * 1.3f, kCell * 1.3f};
constexpr float kEdge = 24;
// The band along the top that the exit button, the help button and the markers share.
constexpr float kTopBand = 150;
constexpr float kButton = 110;
constexpr float kMarker = 84, kMarkerGap = 16, kMarkersUnder = 0.7f;
// The plate the markers sit on.
constexpr Vec2 kPlate{3 * kMarker + 4 * kMarkerGap, kMarker + 2 * kMarkerGap};
const engine::Color kMarkerUnlit{1, 1, 1, 0.3f};

// Where panel child k sits, from the board's centre: column by column, row 0 at the top.
Vec2 cellPosition(int k) {
    const int row = k % path_art::kRows, column = k / path_art::kRows;
    return {(column - (path_art::kColumns - 1) / 2.f) * kCell,
            ((path_art::kRows - 1) / 2.f - row) * kCell};
}

// Fits the board into what the top band leaves, and puts the markers in that band when they fit
// beside the exit and help buttons, else under the board. On an upright screen the board turns a
// quarter, the bus starting at the top, so that its cells stay as big as on a wide one. Where
// that shows the board bigger (an upright tablet), the help button and the markers stand in a
// column under the exit button instead, and the board takes the full height beside them.
class PathLayout : public app::CanvasLayout {
  public:
    Object* board = nullptr;
    Object* school = nullptr;
    Object* markers = nullptr;
    Object* help = nullptr;

  protected:
    void layout(Vec2 canvas) override {
        if (!board || !school || !markers || !help) return;
        const Vec2 half = canvas * 0.5f;
        const float buttonsY = half.y + app::kExitButtonInset.y;
        const float columnX = -half.x + app::kExitButtonInset.x;
        const float beside = app::kExitButtonInset.x + kButton / 2 + kEdge;

        const float besideButtons = canvas.x - 2 * (app::kExitButtonInset.x + kButton / 2 + 16);
        const bool inBand = kPlate.x <= besideButtons;
        // Under the board they are smaller, as the board is on a narrow screen.
        const float m = inBand ? 1 : kMarkersUnder;
        const float under = inBand ? 0 : kPlate.y * m + kMarkerGap;
        const Vec2 room{canvas.x - 2 * kEdge, canvas.y - kTopBand - kEdge - under};
        const Vec2 columnRoom{canvas.x - beside - kEdge, canvas.y - 2 * kEdge};
        const Vec2 turned{kBoard.y, kBoard.x};
        const bool upright = room.y > room.x;
        const Vec2 shown = upright ? turned : kBoard;
        const float s = fit(shown, room);
        const float sInColumn = fit(turned, columnRoom);
        const bool inColumn = sInColumn > s;
        const bool turn = inColumn || upright;

        const float scale = inColumn ? sInColumn : s;
        board->localScale = {scale, scale, 1};
        board->localRotation = turn ? engine::Quat::axisAngle({0, 0, 1}, -90) : engine::Quat{};
        // The school stands upright on a turned board too.
        school->localRotation = turn ? engine::Quat::axisAngle({0, 0, 1}, 90) : engine::Quat{};
        placeMarkers(inColumn);
        if (inColumn) {
            board->rect()->anchoredPosition = {-half.x + beside + columnRoom.x / 2, 0};
            const float helpY = buttonsY - kButton - kMarkerGap;
            help->rect()->anchoredPosition = {columnX, helpY};
            markers->localScale = {1, 1, 1};
            markers->rect()->anchoredPosition = {columnX,
                                                 helpY - kButton / 2 - kMarkerGap - kPlate.x / 2};
            return;
        }
        const float boardY = -half.y + kEdge + under + room.y / 2;
        help->rect()->anchoredPosition = {half.x - app::kExitButtonInset.x, buttonsY};
        board->rect()->anchoredPosition = {0, boardY};
        markers->localScale = {m, m, 1};
        markers->rect()->anchoredPosition =
            inBand ? Vec2{0, buttonsY}
                   : Vec2{0, boardY - shown.y * s / 2 - kMarkerGap - kPlate.y * m / 2};
    }

  private:
    static float fit(Vec2 content, Vec2 room) {
        return std::max(0.f, std::min(room.x / content.x, room.y / content.y));
    }

    // The markers in a row on their plate, or in a column.
    void placeMarkers(bool inColumn) {
        markers->rect()->sizeDelta = inColumn ? Vec2{kPlate.y, kPlate.x} : kPlate;
        for (int i = 0; i < Game4_Path::kErrorsToLose; ++i) {
            const float along = (i - 1) * (kMarker + kMarkerGap);
            markers->children()[i]->rect()->anchoredPosition =
                inColumn ? Vec2{0, -along} : Vec2{along, 0};
        }
    }
};

// The hint on the first cell to tap: a glow that swells and fades, once its animator is enabled.
engine::AnimationState glow() {
    constexpr float kLength = 1.1f;
    return {kLength, true, [](Object& o, float t) {
                const float wave =
                    0.5f - 0.5f * engine::cosine(2 * std::numbers::pi_v<float> * t / kLength);
                const float s = 0.92f + 0.16f * wave;
                o.localScale = {s, s, 1};
                if (auto* image = o.get<engine::RawImage>()) image->color.a = 0.35f + 0.65f * wave;
            }};
}

void addCells(Object& board, Game4_Path& game) {
    Object& roads = app::ui::fill(board, "Carretera");
    Object& covers = app::ui::fill(board, "Tapas");
    for (int k = 0; k < path_art::kCells; ++k) {
        const std::string n = std::to_string(k);
        Object& road = app::ui::element(roads, "Celda" + n, cellPosition(k), {kCell, kCell});
        app::ui::rawImage(road, path_art::kGrass).raycastTarget = false;

        Object& cell = app::ui::element(covers, "Tapa" + n, cellPosition(k), {kCell, kCell});
        cell.add<engine::BoxCollider2D>().size = {kCell, kCell};
        Object& cover = app::ui::fill(cell, "Tapa");
        app::ui::rawImage(cover, path_art::kCover).raycastTarget = false;
        Object& hint = app::ui::fill(cover, "Pista");
        app::ui::rawImage(hint, path_art::kHint, {1, 1, 1, 0}).raycastTarget = false;
        auto& animator = hint.add<engine::Animator>();
        animator.addState("Brillar", glow());
        animator.defaultState = "Brillar";
        animator.setEnabled(false);
    }
    game.panelCarretera = &roads;
    game.panelTapa = &covers;
}

Object& picture(Object& parent, std::string name, const char* texture, Vec2 size) {
    Object& o = app::ui::element(parent, std::move(name), {}, size);
    app::ui::rawImage(o, texture).raycastTarget = false;
    return o;
}

void buildPathScene(engine::World& world) {
    world.createRoot("TouchScript").add<app::TouchScript>();
    Object& controller = world.createRoot("Game4_Path");
    auto& audio = controller.add<engine::AudioSource>();
    auto& game = controller.add<Game4_Path>();
    for (int i = 0; i < path_art::kTiles; ++i)
        game.listImages.push_back(
            world.resources.texture(i == 6 ? path_art::kGrass : path_art::tile(i)));
    game.soundComplete = world.resources.sound(path_art::kSoundComplete);
    game.soundCorrectStep = world.resources.sound(path_art::kSoundCorrectStep);
    game.soundAcierto = world.resources.sound(path_art::kSoundRight);
    game.soundError = world.resources.sound(path_art::kSoundError);
    game.soundHelp = world.resources.sound(path_art::kSoundHelp);

    Object& canvas = app::ui::canvas(world, "Canvas");
    app::ui::background(canvas, "Fondo", path_art::kBackground);
    Object& board = app::ui::element(canvas, "Tablero", {}, kBoard);
    addCells(board, game);
    // Above the cells: the school at the far end and the bus that drives over the road.
    game.school = &picture(board, "Escuela", path_art::kSchool, kSchoolSize);
    game.bus = &picture(board, "Autobus", path_art::kBus, kBusSize);

    Object& markers = app::ui::element(canvas, "Errores", {}, kPlate);
    // A soft plate behind them, so unlit markers read against any sky.
    app::ui::image(markers, "Textures/UI/panel", {1, 1, 1, 0.55f}).raycastTarget = false;
    for (int i = 0; i < Game4_Path::kErrorsToLose; ++i) {
        Object& marker = picture(markers, "Error" + std::to_string(i + 1), path_art::kErrorMarker,
                                 {kMarker, kMarker});
        marker.rect()->anchoredPosition = {(i - 1) * (kMarker + kMarkerGap), 0};
        marker.get<engine::RawImage>()->color = kMarkerUnlit;
    }
    game.listErrors = &markers;

    auto& help = app::ui::button(canvas, "Ayuda", {}, {kButton, kButton}, path_art::kHelp,
                                 [&game] { game.OnTouchHelp(); });
    game.btnHelp = &help.object();

    auto& layout = canvas.add<PathLayout>();
    layout.board = &board;
    layout.school = game.school;
    layout.markers = &markers;
    layout.help = &help.object();

    app::addExitButton(canvas);
    game.WinLayer = &app::addWinLayer(world, {.content = {&board}});
    game.LoseLayer = &addLoseLayer(world, &audio);
}

const app::SceneSetup kScene("Game15_Path", buildPathScene);
const app::MenuEntry kMenuEntry(path_art::kMenuSlot, "Game15_Path");

}  // namespace

}  // namespace games
