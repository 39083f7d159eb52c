/*
 * Builds the screen where a page is painted and fits it to the window. The builder makes most
 * objects without a size and hands raw pointers to them to the page's controller and to the
 * layout, which sizes and places them for the canvas it is given. The tool and colour buttons hold
 * the controller by reference and only pass taps on to it. The order in which tools, colours and
 * their marks are added matters, because both sides find them by position.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/canvas_layout.h"
#include "app/dialog.h"
#include "app/exit.h"
#include "app/game_helper.h"
#include "app/play_area.h"
#include "app/scenes.h"
#include "app/ui_build.h"
#include "engine/audio.h"
#include "engine/world.h"
#include "games/coloring/coloring_art.h"
#include "games/coloring/coloring_book.h"

namespace games {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
namespace art = coloring_art;

constexpr float kAspect = float(art::kPageWidth) / art::kPageHeight;
constexpr int kPaletteRows = 2;  // in a tall window; a wide one has two columns
constexpr Vec2 kPanelSize{620, 400};
constexpr float kSheetMargin = 0.03f;  // the paper's border around the page, of its height

const std::array<const char*, 3> kClearQuestion = {
    "Clear the whole page?", "¿Borrar toda la página?", "Apagar a página inteira?"};

// Fits the page as big as it can be, beside the tools and the palette or above them.
class ColoringLayout : public app::CanvasLayout {
  public:
    // Borrowed pointers, set by the scene builder. layout() uses sheet and dialogPanel without a
    // null test, so both must be set before it first runs.
    engine::Rect* sheet = nullptr;
    std::vector<engine::Rect*> tools;
    std::vector<engine::Rect*> colours;
    Object* dialogPanel = nullptr;

  protected:
    void layout(Vec2 canvas) override {
        // The panel shrinks to 94% of the canvas width but is never enlarged: a canvas 400 wide
        // gives 376 / 620, about 0.61, and from about 660 on the scale stays 1.
        const float panelScale = std::min(1.f, canvas.x * 0.94f / kPanelSize.x);
        dialogPanel->localScale = {panelScale, panelScale, 1};
        const int nTools = int(tools.size()), nColours = int(colours.size());
        // Rounds up, so that an odd colour still gets a place: 11 colours make lines of 6 and 5.
        const int perLine = (nColours + kPaletteRows - 1) / kPaletteRows;
        // Side by side: tools down the left, the palette in two columns down the right.
        auto sideButtonIn = [&](Vec2 size) {
            // The 0.4 leaves spare room at the ends. Six tools in a height of 640 get 640 / 6.4 =
            // 100 each; above 704 the cap of 110 holds.
            return std::min(size.y / (float(nTools) + 0.4f), 110.f);
        };
        auto sideSwatchIn = [&](Vec2 size) {
            return std::min(size.y / (float(perLine) + 0.3f), 96.f);
        };
        // Gives a page height, as stackedPageIn does, so the two can be compared directly. The
        // width left beside 1.15 buttons and 2.2 swatches becomes a height through the aspect. The
        // placing code below repeats these factors, so change them together.
        auto sidePageIn = [&](Vec2 size) {
            return std::min(
                size.y,
                (size.x - sideButtonIn(size) * 1.15f - sideSwatchIn(size) * 2.2f) / kAspect);
        };
        // Stacked: the page on top, a row of tools, then the palette in two rows.
        auto rowButtonIn = [&](Vec2 size) {
            return std::min(size.x / (float(nTools) + 0.3f), 110.f);
        };
        auto rowSwatchIn = [&](Vec2 size) {
            return std::min(size.x / (float(perLine) + 0.2f), 96.f);
        };
        auto stackedPageIn = [&](Vec2 size) {
            return std::min(size.x / kAspect, size.y - rowButtonIn(size) * 1.2f -
                                                  rowSwatchIn(size) * kPaletteRows * 1.05f);
        };
        // The room that shows the page biggest.
        app::Box area{};
        float biggest = -1;
        for (const app::Box& room : app::playRooms(canvas)) {
            const float page = std::max(sidePageIn(room.size()), stackedPageIn(room.size()));
            if (page > biggest) biggest = page, area = room;
        }
        const Vec2 size = area.size();
        const float sideButton = sideButtonIn(size), sideSwatch = sideSwatchIn(size);
        const float sidePage = sidePageIn(size);
        const float rowButton = rowButtonIn(size), rowSwatch = rowSwatchIn(size);
        const float stackedPage = stackedPageIn(size);
        // Whichever shows the page bigger.
        if (sidePage >= stackedPage) {
            const float button = sideButton, swatch = sideSwatch, pageH = sidePage;
            const float left =
                area.centre().x - (button * 1.15f + pageH * kAspect + swatch * 2.2f) / 2;
            column(tools, {left + button / 2, area.centre().y}, button, 1);
            sheet->sizeDelta = {pageH * kAspect, pageH};
            sheet->anchoredPosition = {left + button * 1.15f + pageH * kAspect / 2,
                                       area.centre().y};
            // The middle of the palette's band, which is 2.2 swatches wide; the two columns stand
            // half a swatch to either side.
            const float paletteX = left + button * 1.15f + pageH * kAspect + swatch * 1.1f;
            // Colours run down the first column, then the second. With 12 colours perLine is 6, so
            // i = 7 lands in column 1, row 1, which is 2.5 - 1 = 1.5 swatches above the centre.
            // Without colours perLine is 0, but then the loop never divides by it.
            for (int i = 0; i < nColours; ++i) {
                engine::Rect* r = colours[std::size_t(i)];
                r->sizeDelta = Vec2{swatch, swatch} * 0.9f;
                r->anchoredPosition = {
                    paletteX + (float(i / perLine) - 0.5f) * swatch,
                    area.centre().y + (float(perLine - 1) / 2 - float(i % perLine)) * swatch};
            }
            return;
        }
        const float button = rowButton, swatch = rowSwatch, pageH = stackedPage;
        const float total = pageH + button * 1.2f + swatch * kPaletteRows * 1.05f;
        const float top = area.centre().y + total / 2;
        sheet->sizeDelta = {pageH * kAspect, pageH};
        sheet->anchoredPosition = {area.centre().x, top - pageH / 2};
        const float toolsY = top - pageH - button * 0.6f;
        for (int i = 0; i < nTools; ++i) {
            tools[std::size_t(i)]->sizeDelta = Vec2{button, button} * 0.9f;
            tools[std::size_t(i)]->anchoredPosition = {
                area.centre().x + (float(i) - float(nTools - 1) / 2) * button, toolsY};
        }
        // y grows upwards. Half of the tools' band, then a little over half a swatch, leads down
        // to the centre of the first palette row: 60 + 44 = 104 for buttons of 100 and swatches of
        // 80.
        const float paletteTop = toolsY - button * 0.6f - swatch * 0.55f;
        for (int i = 0; i < nColours; ++i) {
            engine::Rect* r = colours[std::size_t(i)];
            r->sizeDelta = Vec2{swatch, swatch} * 0.9f;
            r->anchoredPosition = {
                area.centre().x + (float(i % perLine) - float(perLine - 1) / 2) * swatch,
                paletteTop - float(i / perLine) * swatch * 1.05f};
        }
    }

  private:
    // Centres the items on a point, the first one on top. Six items with a step of 100 sit from
    // 250 above to 250 below; at scale 1 each fills 90% of its step, which leaves the gaps.
    static void column(const std::vector<engine::Rect*>& items, Vec2 centre, float step,
                       float scale) {
        const int n = int(items.size());
        for (int i = 0; i < n; ++i) {
            items[std::size_t(i)]->sizeDelta = Vec2{step, step} * 0.9f * scale;
            items[std::size_t(i)]->anchoredPosition = {
                centre.x, centre.y + (float(n - 1) / 2 - float(i)) * step};
        }
    }
};

// A ring shown round the chosen tool or colour.
Object& chosenMark(Object& button) {
    Object& mark = app::ui::fill(button, "Chosen");
    mark.rect()->anchorMin = {-0.08f, -0.08f};
    mark.rect()->anchorMax = {1.08f, 1.08f};
    app::ui::image(mark, art::kChosen).raycastTarget = false;
    mark.setActive(false);
    return mark;
}

// The dialog's own callback gives the same answer as No. The panel is also handed to the layout
// here, which scales it.
Object& clearDialog(Object& canvas, ColoringPage& page, ColoringLayout& layout) {
    Object& dialog = app::addDialog(canvas, "ClearDialog", Color{0.1f, 0.08f, 0.15f, 0.55f},
                                    [&page] { page.answerClear(false); });
    Object& panel = app::ui::element(dialog, "Panel", {0, 0}, kPanelSize);
    layout.dialogPanel = &panel;
    app::ui::image(panel, art::kDialog);
    Object& question = app::ui::element(panel, "Question", {0, 25}, {540, 100});
    // The index must be 0 to 2, as the question has three texts.
    auto& text =
        app::ui::text(question, kClearQuestion[std::size_t(app::GameHelper::languageIndex())], 52);
    text.bold = true;
    text.shrinkToFit = true;
    app::ui::button(panel, "Yes", {-120, -105}, {140, 140}, art::kYes,
                    [&page] { page.answerClear(true); });
    app::ui::button(panel, "No", {120, -105}, {140, 140}, art::kNo,
                    [&page] { page.answerClear(false); });
    return dialog;
}

void buildColoringPageScene(engine::World& world) {
    Object& canvas = app::ui::canvas(world, "Canvas");
    app::ui::fittedBackground(canvas, "Background", art::kBackdrop);

    Object& board = app::ui::fill(canvas, "Board");
    auto& layout = board.add<ColoringLayout>();

    // The paper, the paint on it and the page's lines over the paint.
    Object& sheet = app::ui::element(board, "Sheet", {}, {});
    Object& frame = app::ui::fill(sheet, "Frame");
    // Anchors are shares of the sheet's width and height. Dividing by the aspect makes the side
    // borders as thick as the top and bottom ones, 3% of the height.
    frame.rect()->anchorMin = {-kSheetMargin / kAspect, -kSheetMargin};
    frame.rect()->anchorMax = {1 + kSheetMargin / kAspect, 1 + kSheetMargin};
    app::ui::image(frame, art::kFrame).raycastTarget = false;
    Object& paintObject = app::ui::fill(sheet, "Paint");
    auto& paintImage = app::ui::rawImage(paintObject, "");
    paintObject.add<engine::AudioSource>();
    Object& lines = app::ui::fill(paintObject, "Lines");
    layout.sheet = sheet.rect();

    auto& page = paintObject.add<ColoringPage>();
    page.paintImage = &paintImage;
    page.soundFill = world.resources.sound(art::kSoundFill);
    page.soundColour = world.resources.sound(art::kSoundColour);
    page.soundTool = world.resources.sound(art::kSoundTool);
    page.soundUndo = world.resources.sound(art::kSoundUndo);
    page.soundClear = world.resources.sound(art::kSoundClear);
    // One sound for each palette entry, in palette order, so that index i means the same colour
    // here, in chooseColour and in colourMarks.
    for (int i = 0; i < int(art::kPalette.size()); ++i)
        page.colourNames.push_back(
            world.resources.sound(art::colourName(i, app::GameHelper::languageIndex())));
    // The controller gives the lines their picture once it knows the page.
    page.linesImage = &app::ui::image(lines, "");
    page.linesImage->raycastTarget = false;

    Object& tools = app::ui::fill(board, "Tools");
    auto tool = [&](const char* name, const char* picture, std::function<void()> onClick) {
        auto& b = app::ui::button(tools, name, {}, {}, picture, std::move(onClick));
        layout.tools.push_back(b.object().rect());
        return &b.object();
    };
    tool("Pages", art::kPagesButton, [&world] { world.loadScene("PageSelect"); });
    struct ToolButton {
        const char* name;
        const char* picture;
        Tool tool;
    };
    // Only tools that stay chosen get a ring; Pages, Undo and Clear get none. toolMarks fills in
    // the order Fill, Brush, Eraser. The callback copies t, which is gone after its turn of the
    // loop.
    for (ToolButton t : {ToolButton{"Fill", art::kBucket, Tool::Fill},
                         ToolButton{"Brush", art::kBrush, Tool::Brush},
                         ToolButton{"Eraser", art::kEraser, Tool::Eraser}})
        page.toolMarks.push_back(
            &chosenMark(*tool(t.name, t.picture, [&page, t] { page.chooseTool(t.tool); })));
    tool("Undo", art::kUndo, [&page] { page.undo(); });
    tool("Clear", art::kClear, [&page] { page.askClear(); });

    Object& palette = app::ui::fill(board, "Colours");
    for (int i = 0; i < int(art::kPalette.size()); ++i) {
        const art::Paint c = art::kPalette[std::size_t(i)];
        auto& b = app::ui::button(
            palette, "Colour" + std::to_string(i + 1), {}, {}, art::kSwatch,
            [&page, i] { page.chooseColour(i); }, {}, Color::rgba8(c.r, c.g, c.b));
        page.colourMarks.push_back(&chosenMark(b.object()));
        layout.colours.push_back(b.object().rect());
    }

    // Added after the board, so that it lies over the page, tools and palette. This call also sets
    // layout.dialogPanel.
    page.ClearDialog = &clearDialog(canvas, page, layout);
    // One level up: the picker, where the child keeps their place.
    app::Exit& exit = app::addExitButton(canvas);
    exit.toMainMenu = false;
    exit.sceneName = "PageSelect";
}

// A static object, constructed at program start, which ties the builder to the scene's name.
const app::SceneSetup kScene("ColoringPage", buildColoringPageScene);

}  // namespace

}  // namespace games
