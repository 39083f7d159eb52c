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
#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/world.h"
#include "games/drag/game10_logic.h"
#include "games/drag/logic_art.h"

namespace games {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

constexpr int kSide = logic_art::kSide;
constexpr int kColors = logic_art::kColors;

// Sizes in the board's units; the layout scales the whole board to fit the play area.
constexpr float kPaintSide = 520, kSampleSide = 340;
constexpr Vec2 kBar{340, 44};
constexpr float kPaletteButton = 96, kPaletteGap = 8, kActionButton = 110;
constexpr float kGap = 24;
constexpr Vec2 kResults{460, 320};
constexpr float kMaxScale = 1.3f;

// A grid's cells, as fractions of its side: a border, then ten cells with thin gaps between.
constexpr float kBorder = 0.03f, kCellGap = 0.008f;
constexpr float kStep = (1 - 2 * kBorder) / kSide;
constexpr float kHelpDot = 0.42f;  // of a cell

constexpr Color kStartPaint{1, 1, 1, 1};

// Where the parts sit on the board (their centres), for one screen shape; the painted grid is at
// the board's centre.
struct Arrangement {
    Vec2 sample, bar, help, check;
    std::array<Vec2, kColors> palette;
    app::Box content;
};

// The palette in a column right of the painted grid; returns the column's right edge.
float paletteColumn(Arrangement& a) {
    const float x = kPaintSide / 2 + 30 + kPaletteButton / 2;
    for (int i = 0; i < kColors; ++i)
        a.palette[i] = {x, ((kColors - 1) / 2.f - i) * (kPaletteButton + kPaletteGap)};
    return x + kPaletteButton / 2;
}

// The palette in a row under the painted grid; returns the row's bottom edge.
float paletteRow(Arrangement& a) {
    const float y = -kPaintSide / 2 - kGap - kPaletteButton / 2;
    for (int i = 0; i < kColors; ++i)
        a.palette[i] = {(i - (kColors - 1) / 2.f) * (kPaletteButton + kPaletteGap), y};
    return y - kPaletteButton / 2;
}

// The sample left of the painted grid, level with its top, the bar and the buttons under it;
// returns the bottom edge of the buttons.
float sampleColumn(Arrangement& a) {
    const float x = -kPaintSide / 2 - 40 - kSampleSide / 2;
    a.sample = {x, (kPaintSide - kSampleSide) / 2};
    a.bar = {x, a.sample.y - kSampleSide / 2 - kGap - kBar.y / 2};
    const float buttons = a.bar.y - kBar.y / 2 - kGap - kActionButton / 2;
    a.help = {x - kActionButton / 2 - 10, buttons};
    a.check = {x + kActionButton / 2 + 10, buttons};
    return buttons - kActionButton / 2;
}

constexpr float kSampleLeft = -kPaintSide / 2 - 40 - kSampleSide;

// Sample column, painted grid, palette column: for wide screens.
Arrangement wide() {
    Arrangement a{};
    const float right = paletteColumn(a);
    a.content = {{kSampleLeft, sampleColumn(a)}, {right, kPaintSide / 2}};
    return a;
}

// Sample column, painted grid with the palette in a row under it: for screens near square.
Arrangement square() {
    Arrangement a{};
    const float bottom = std::min(paletteRow(a), sampleColumn(a));
    a.content = {{kSampleLeft, bottom}, {kPaintSide / 2, kPaintSide / 2}};
    return a;
}

// The sample with its bar and buttons on top, the painted grid, the palette in a row below: for
// tall screens.
Arrangement tall() {
    Arrangement a{};
    const float bottom = paletteRow(a);
    const float left = -kPaintSide / 2 + kSampleSide / 2;
    a.bar = {left, kPaintSide / 2 + kGap + kBar.y / 2};
    a.sample = {left, a.bar.y + kBar.y / 2 + 20 + kSampleSide / 2};
    const float right = kPaintSide / 2 - kActionButton / 2;
    a.help = {right, a.sample.y + kActionButton / 2 + 10};
    a.check = {right, a.sample.y - kActionButton / 2 - 10};
    a.content = {{-kPaintSide / 2, bottom}, {kPaintSide / 2, a.sample.y + kSampleSide / 2}};
    return a;
}

// Picks the arrangement that shows the board biggest and fits it into the play area, again
// whenever the window changes. Touches need no care: they are tested against the cells' colliders,
// which follow the board.
class LogicLayout : public app::CanvasLayout {
  public:
    Object* board = nullptr;
    engine::Rect *sample = nullptr, *bar = nullptr;
    engine::Rect *helpButton = nullptr, *checkButton = nullptr;
    std::array<engine::Rect*, kColors> palette{};

  protected:
    void layout(Vec2 canvas) override {
        if (!board) return;
        Arrangement best{};
        app::Box area{};
        float scale = -1;
        for (const Arrangement& a : {wide(), square(), tall()}) {
            const Vec2 size = a.content.size();
            const app::Box room = app::roomFor(canvas, size);
            const float s = std::min({room.size().x / size.x, room.size().y / size.y, kMaxScale});
            if (s > scale) {
                best = a;
                area = room;
                scale = s;
            }
        }
        auto place = [](engine::Rect* r, Vec2 at) {
            if (r) r->anchoredPosition = at;
        };
        place(sample, best.sample);
        place(bar, best.bar);
        place(helpButton, best.help);
        place(checkButton, best.check);
        for (int i = 0; i < kColors; ++i) place(palette[i], best.palette[i]);

        const Vec2 at = area.centre() - best.content.centre() * scale;
        board->rect()->anchoredPosition = {std::round(at.x), std::round(at.y)};
        board->localScale = {scale, scale, 1};
    }
};

// Cell i's rectangle in its grid, as anchors (row 0 at the top); `size` is its part of the cell.
void anchorCell(engine::Rect& r, int i, float size) {
    const int row = i / kSide, column = i % kSide;
    const float centreX = kBorder + (column + 0.5f) * kStep;
    const float centreY = 1 - kBorder - (row + 0.5f) * kStep;
    const float half = (kStep - kCellGap) * size / 2;
    r.anchorMin = {centreX - half, centreY - half};
    r.anchorMax = {centreX + half, centreY + half};
    r.sizeDelta = {};
    r.anchoredPosition = {};
}

// A grid of 100 cells named "Celda0" to "Celda99", row by row from the top left.
Object& grid(Object& board, std::string name, float side, std::string_view frame, float cellSize,
             std::string_view cellTexture = {}) {
    Object& g = app::ui::element(board, std::move(name), {}, {side, side});
    if (!frame.empty()) app::ui::rawImage(g, frame).raycastTarget = false;
    for (int i = 0; i < logic_art::kCells; ++i) {
        Object& cell = g.addChild("Celda" + std::to_string(i));
        anchorCell(cell.add<engine::Rect>(), i, cellSize);
        app::ui::rawImage(cell, cellTexture, kStartPaint).raycastTarget = false;
    }
    return g;
}

engine::AnimationState starPop() {
    constexpr float kGrow = 0.3f, kSettle = 0.2f, kOvershoot = 1.35f;
    return {kGrow + kSettle, false, [](Object& o, float t) {
                auto smooth = [](float x) {
                    x = std::clamp(x, 0.f, 1.f);
                    return x * x * (3 - 2 * x);
                };
                const float s = t < kGrow
                                    ? kOvershoot * smooth(t / kGrow)
                                    : kOvershoot - (kOvershoot - 1) * smooth((t - kGrow) / kSettle);
                o.localScale = {s, s, 1};
            }};
}

// The results panel, hidden: three star places with their stars ("Star1" to "Star3", each lit by
// enabling its animator) and the rating ("Text").
Object& resultsPanel(Object& board) {
    Object& panel = app::ui::element(board, "PanelResultados", {}, kResults);
    app::ui::rawImage(panel, logic_art::kPanel).raycastTarget = false;
    constexpr float kStar = 104, kStarsY = 60;
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{(i - 1) * (kStar + 16), kStarsY + (i == 1 ? 14 : 0)};
        Object& place =
            app::ui::element(panel, "Hueco" + std::to_string(i + 1), at, {kStar, kStar});
        app::ui::rawImage(place, logic_art::kStarOff).raycastTarget = false;
        Object& star = app::ui::element(panel, "Star" + std::to_string(i + 1), at, {kStar, kStar});
        app::ui::rawImage(star, logic_art::kStar).raycastTarget = false;
        star.localScale = {0, 0, 1};
        auto& animator = star.add<engine::Animator>();
        animator.addState("Brilla", starPop());
        animator.defaultState = "Brilla";
        animator.setEnabled(false);
    }
    Object& label = app::ui::element(panel, "Text", {0, -80}, {kResults.x - 60, 90});
    auto& text = app::ui::text(label, "", 52);
    text.bold = true;
    text.shrinkToFit = true;
    panel.setActive(false);
    return panel;
}

void buildLogicScene(engine::World& world) {
    Object& canvas = app::ui::canvas(world, "Canvas");
    app::ui::background(canvas, "Background", "Textures/Menu/background");

    Object& controller = world.createRoot("Game10_Logic");
    controller.add<engine::AudioSource>();
    auto& game = controller.add<Game10_Logic>();
    world.createRoot("TouchScript").add<app::TouchScript>();
    game.arrayColors.assign(logic_art::kPalette.begin(), logic_art::kPalette.end());
    game.soundFallo = world.resources.sound(logic_art::kSoundFail);
    game.soundWinIni = world.resources.sound(logic_art::kSoundWin);
    game.soundCorrectStep = world.resources.sound(logic_art::kSoundStep);
    game.soundTouch = world.resources.sound(logic_art::kSoundTouch);

    Object& board = app::ui::element(canvas, "Tablero", {}, {});
    auto& layout = canvas.add<LogicLayout>();
    layout.board = &board;

    Object& sample = grid(board, "PanelMuestra", kSampleSide, logic_art::kFrame, 1);
    Object& paint = grid(board, "PanelPintar", kPaintSide, logic_art::kFrame, 1);
    const float cell = (kStep - kCellGap) * kPaintSide;
    for (const auto& c : paint.children()) c->add<engine::BoxCollider2D>().size = {cell, cell};
    Object& help = grid(board, "PanelAyuda", kPaintSide, {}, kHelpDot, logic_art::kHelpDot);
    game.panelMuestra = &sample;
    game.panelPintar = &paint;
    game.panelAyuda = &help;
    layout.sample = sample.rect();

    Object& bar = app::ui::element(board, "Progreso", {}, kBar);
    app::ui::rawImage(bar, logic_art::kBar).raycastTarget = false;
    Object& fill = app::ui::fill(bar, "Relleno");
    fill.rect()->anchorMin = {0.025f, 0.18f};
    fill.rect()->anchorMax = {0.975f, 0.82f};
    auto& progress = app::ui::image(fill, logic_art::kBarFill);
    progress.raycastTarget = false;
    progress.fill = engine::Image::Fill::Horizontal;
    progress.fillAmount = 0;
    game.imgProgreso = &progress;
    layout.bar = bar.rect();

    Object& palette = app::ui::fill(board, "Colores");
    for (int i = 0; i < kColors; ++i) {
        engine::Button& button = app::ui::button(palette, "Color" + std::to_string(i), {},
                                                 {kPaletteButton, kPaletteButton}, {},
                                                 [&game, i] { game.changeColor(i); });
        button.object().get<engine::Image>()->color = {1, 1, 1, 0};  // the picture takes the tap
        engine::RawImage& picture =
            app::ui::rawImage(app::ui::fill(button.object(), "Bote"), logic_art::colorButton(i));
        picture.raycastTarget = false;
        button.targetGraphic = &picture;
        game.arrayBtnColors.push_back(&picture);
        Object& ring = app::ui::fill(button.object(), "Anillo");
        app::ui::rawImage(ring, logic_art::kRing).raycastTarget = false;
        ring.setActive(false);
        game.arrayBtnRings.push_back(&ring);
        layout.palette[i] = button.object().rect();
    }
    layout.helpButton = app::ui::button(board, "Ayuda", {}, {kActionButton, kActionButton},
                                        logic_art::kHelp, [&game] { game.cargarAyuda(); })
                            .object()
                            .rect();
    layout.checkButton = app::ui::button(board, "Corregir", {}, {kActionButton, kActionButton},
                                         logic_art::kCheck, [&game] { game.corregirPanel(); })
                             .object()
                             .rect();

    Object& results = resultsPanel(board);
    game.panelResultados = &results;

    app::addExitButton(canvas);
    game.WinLayer = &app::addWinLayer(world, {.content = {&sample, &paint}});
}

const app::SceneSetup kScene("Game10_Logic", buildLogicScene);
const app::MenuEntry kMenuEntry(logic_art::kMenuSlot, "Game10_Logic");

}  // namespace

}  // namespace games
