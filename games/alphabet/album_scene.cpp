/*
 * Builds the letter album's scene in code: a canvas with pages of letter buttons, their markers
 * and arrows, a star count and an exit dialog. buildAlbumScene makes the objects and wires them by
 * pointers and references: AlbumLayout gets the rects it places, ScrollSlider the paging controls,
 * and ShapesTable the templates and the parents for what is made from them. A press on a letter
 * goes to UIEvents with the button's TableShape. The builder makes no pages itself, so AlbumLayout
 * keeps one cell size and gives it to the pages it finds later.
 */
#include <algorithm>
#include <string>

#include "app/canvas_layout.h"
#include "app/exit.h"
#include "app/menu_entry.h"
#include "app/play_area.h"
#include "app/scenes.h"
#include "app/size_rule.h"
#include "app/ui_build.h"
#include "engine/template.h"
#include "engine/ui_controls.h"
#include "engine/world.h"
#include "games/alphabet/alphabet_art.h"
#include "games/alphabet/alphabet_dialogs.h"
#include "games/alphabet/alphabet_navigation.h"
#include "games/alphabet/letter_template.h"
#include "games/alphabet/shapes_manager.h"
#include "games/alphabet/shapes_table.h"

namespace games {

namespace {

namespace art = alphabet_art;
using engine::Object;
using engine::Vec2;

// Canvas units kept clear of the letters: above, below and, in a wide window, at each side.
constexpr float kTopBand = 100, kBottomBand = 80, kArrowBand = 110;
constexpr float kArrow = 90;
constexpr float kMarkersWidth = 900;

// Keeps each button's letter fitted to its cell as the grid sizes it.
class MiniatureFit : public engine::Component {
  protected:
    void lateUpdate() override { fitMiniature(object()); }
};

// Places the pages' window, the arrows, the markers and the star count in the canvas.
class AlbumLayout : public app::CanvasLayout {
  public:
    // These start null and are used unchecked, so the builder must set them all before the first
    // layout.
    engine::Rect* viewport = nullptr;
    engine::Rect* markers = nullptr;
    engine::Rect* previous = nullptr;
    engine::Rect* next = nullptr;
    engine::Rect* stars = nullptr;
    engine::Rect* page = nullptr;
    engine::Object* groups = nullptr;

  protected:
    void layout(Vec2 canvas) override {
        const app::Box area = app::playArea(canvas);
        const bool wide = area.size().x >= area.size().y;
        app::Box room{{area.min.x, area.min.y + kBottomBand}, {area.max.x, area.max.y - kTopBand}};
        // A wide window has width to spare, so the arrows stand beside the pages; a tall one keeps
        // its full width for the letters and puts the arrows at the ends of the markers' band.
        if (wide) {
            room.min.x += kArrowBand;
            room.max.x -= kArrowBand;
            previous->anchoredPosition = {area.min.x + kArrowBand / 2, room.centre().y};
            next->anchoredPosition = {area.max.x - kArrowBand / 2, room.centre().y};
        } else {
            previous->anchoredPosition = {area.min.x + kArrow / 2, area.min.y + kBottomBand / 2};
            next->anchoredPosition = {area.max.x - kArrow / 2, area.min.y + kBottomBand / 2};
        }
        viewport->anchoredPosition = room.centre();
        viewport->sizeDelta = room.size();
        markers->anchoredPosition = {area.centre().x, area.min.y + kBottomBand / 2};
        // The markers' cells are a share of this width, so it stays the same on every window.
        markers->sizeDelta = {kMarkersWidth, app::kSmallestTarget};
        stars->anchoredPosition = {area.max.x - stars->sizeDelta.x / 2, area.max.y - kTopBand / 2};
        // In a tall window the page number moves to the left edge, leaving the right of the top
        // band to the stars.
        const float pageX = wide ? area.centre().x : area.min.x + page->sizeDelta.x / 2;
        page->anchoredPosition = {pageX, area.max.y - kTopBand / 2};

        // The shorter side decides, so the cells stay square and all three rows and columns fit. A
        // 1280 by 720 area leaves a room of 1060 by 540, hence a cell of 180. The 3 goes with
        // kColumnsPerPage and kLettersPerPage; a page of another shape needs another divisor.
        cell_ = std::min(room.size().x, room.size().y) / 3;
    }

    // Pages are made after the first layout, so their grids are sized as they come.
    void lateUpdate() override {
        app::CanvasLayout::lateUpdate();
        for (const auto& g : groups->children())
            if (auto* grid = g->get<engine::GridLayout>()) {
                // A cell of 180 becomes a 162 letter and an 18 gap: three letters and two gaps
                // take 522 of the 540 available.
                grid->cellSize = {cell_ * 0.9f, cell_ * 0.9f};
                grid->spacing = {cell_ * 0.1f, cell_ * 0.1f};
            }
    }

  private:
    float cell_ = 100;  // three by three square letters, with a small gap
};

Object& buttonTemplate(Object& parent, UIEvents& ui) {
    Object& o = app::ui::element(parent, "Shape", {}, {150, 150});
    auto& card = app::ui::image(o, art::kCard);
    auto& tableShape = o.add<TableShape>();
    auto& button = o.add<engine::Button>();
    button.targetGraphic = &card;
    // A locked letter skips the bubble sound but its press is still passed on, so AlbumShapeEvent
    // has to deal with locked shapes. The captured TableShape sits on the button's own object; ui
    // is on another root and must last as long as the buttons do.
    button.onClick.push_back([&ui, &tableShape] {
        if (!tableShape.isLocked && AudioSources::instance) AudioSources::instance->PlayBubbleSFX();
        ui.AlbumShapeEvent(&tableShape);
    });
    Object& content = app::ui::fill(o, "Content");
    // Above the stars.
    content.rect()->anchorMin = {0.1f, 0.3f};
    content.rect()->anchorMax = {0.9f, 0.94f};
    content.add<MiniatureFit>();
    Object& cover = app::ui::fill(o, "Cover");
    // The pictures laid over the card take no raycasts, so a press on the cover, the lock or a
    // star still reaches the card's button.
    app::ui::image(cover, art::kCover).raycastTarget = false;
    Object& lock = app::ui::fill(o, "Lock");
    // Relative to the button's size: 70 less each way, so a 150 button shows an 80 lock.
    lock.rect()->sizeDelta = {-70, -70};
    app::ui::image(lock, art::kLock).raycastTarget = false;
    Object& stars = app::ui::fill(o, "Stars");
    stars.rect()->anchorMax.y = 0.28f;
    const char* names[] = {"FirstStar", "SecondStar", "ThirdStar"};
    for (int i = 0; i < 3; ++i) {
        Object& star = app::ui::fill(stars, names[i]);
        // Three columns of 0.26 side by side: 0.12 to 0.38, 0.38 to 0.64 and 0.64 to 0.9 of the
        // button's width.
        star.rect()->anchorMin = {0.12f + 0.26f * float(i), 0};
        star.rect()->anchorMax = {0.38f + 0.26f * float(i), 1};
        auto& image = app::ui::image(star, art::kStarOff);
        image.raycastTarget = false;
        image.preserveAspect = true;
    }
    return o;
}

// The letter button's template, bound to this scene's button handlers.
class ButtonTemplate : public engine::Component {
  public:
    UIEvents* ui = nullptr;
    // Reads ui when a button is made, not when the component is, so ui may be set after add but
    // must be set before the table makes its first button.
    engine::Template<int> shape{
        0, [this](Object& parent, const int&) -> Object& { return buttonTemplate(parent, *ui); }};
};

void buildAlbumScene(engine::World& world) {
    addAlphabetSingletons(world.createRoot("SingletonManager").add<SingletonManager>());

    Object& canvas = app::ui::canvas(world, "Canvas");
    app::ui::background(canvas, "Background", art::kAlbumBackground);
    auto& layout = canvas.add<AlbumLayout>();
    auto& ui = world.createRoot("UIEvents").add<UIEvents>();
    auto& escape = world.createRoot("EscapeEvent").add<EscapeEvent>();
    escape.leaveTheApplication = true;
    escape.sceneName = "MainMenu";

    // The size here and those of the markers below last only until AlbumLayout sets them from the
    // window.
    Object& viewport = app::ui::element(canvas, "ScrollView", {}, {900, 500});
    app::ui::image(viewport, {}, {1, 1, 1, 0});  // takes the drags between the letters
    viewport.add<engine::Mask>();
    auto& slider = viewport.add<ScrollSlider>();
    Object& content = app::ui::element(viewport, "Groups", {}, {900, 500});
    auto& pages = content.add<engine::GridLayout>();
    slider.groupsGridLayout = &pages;
    slider.scrollContent = content.rect();
    layout.viewport = viewport.rect();
    layout.groups = &content;

    Object& markers = app::ui::element(canvas, "Pointers", {}, {600, 40});
    slider.pointersGridLayout = &markers.add<engine::GridLayout>();
    // Times the markers' width this gives kSmallestTarget back, which holds only while the layout
    // keeps that width at kMarkersWidth.
    slider.pointersWidthRatio = app::kSmallestTarget / kMarkersWidth;  // a dot a finger can hit
    layout.markers = markers.rect();
    slider.pointerEnabled = world.resources.texture(art::kDotOn);
    slider.pointerDisabled = world.resources.texture(art::kDotOff);

    auto& previous = app::ui::button(canvas, "PreviousGroup", {}, {kArrow, kArrow}, art::kArrowLeft,
                                     [&slider] { slider.PreviousGroup(); });
    auto& next = app::ui::button(canvas, "NextGroup", {}, {kArrow, kArrow}, art::kArrowRight,
                                 [&slider] { slider.NextGroup(); });
    slider.previousButton = &previous;
    slider.nextButton = &next;
    layout.previous = previous.object().rect();
    layout.next = next.object().rect();

    Object& page = app::ui::element(canvas, "GroupText", {}, {130, 64});
    auto& pageText = app::ui::text(page, "", 44);
    pageText.bold = true;
    pageText.outline = {0.12f, 0.1f, 0.2f, 1};
    pageText.color = {1, 1, 1, 1};
    slider.currentGroupText = &pageText;
    layout.page = page.rect();

    Object& stars = app::ui::element(canvas, "CollectedStars", {}, {230, 76});
    Object& starIcon = app::ui::element(stars, "Star", {-78, 0}, {70, 70});
    app::ui::image(starIcon, art::kStarOn).raycastTarget = false;
    Object& count = app::ui::element(stars, "Text", {36, 0}, {150, 64});
    auto& countText = app::ui::text(count, "", 44);
    countText.bold = true;
    countText.shrinkToFit = true;
    countText.color = {1, 1, 1, 1};
    countText.outline = {0.12f, 0.1f, 0.2f, 1};
    layout.stars = stars.rect();

    // Static because ShapesTable keeps its address after this function returns. It captures
    // nothing, so every build of the scene can share it; the letter button needs this scene's ui
    // and so lives in a component instead.
    static const engine::Template<int> kPage(0, [](Object& parent, const int&) -> Object& {
        Object& o = app::ui::element(parent, "Group", {}, {900, 500});
        o.tag = "Group";
        o.add<engine::GridLayout>();
        o.add<Group>();
        return o;
    });
    static const engine::Template<int> kPointer(0, [](Object& parent, const int&) -> Object& {
        Object& o = app::ui::element(parent, "Pointer", {}, {30, 30});
        o.tag = "Pointer";
        auto& image = app::ui::image(o, art::kDotOff);
        image.preserveAspect = true;
        o.add<engine::Button>().targetGraphic = &image;
        o.add<Pointer>();
        return o;
    });
    Object& table = world.createRoot("ShapesTable");
    auto& shapesTable = table.add<ShapesTable>();
    // On the same object as ShapesTable, which points into it, so the template lasts as long as
    // the table.
    auto& buttons = table.add<ButtonTemplate>();
    buttons.ui = &ui;
    shapesTable.shapeTemplate = &buttons.shape;
    shapesTable.groupTemplate = &kPage;
    shapesTable.pointerTemplate = &kPointer;
    shapesTable.groupsParent = &content;
    shapesTable.pointersParent = &markers;
    shapesTable.collectedStarsText = &countText;
    shapesTable.starOn = world.resources.texture(art::kStarOn);
    shapesTable.starOff = world.resources.texture(art::kStarOff);
    shapesTable.shapesPerGroup = art::kLettersPerPage;
    shapesTable.columnsPerGroup = art::kColumnsPerPage;
    slider.callBackHolder = &table;

    auto& exit = app::addExitButton(canvas);
    exit.setEnabled(false);  // the Back key asks first, through the exit dialog
    // Assigned rather than appended: any handler the button came with is replaced, and a click
    // only opens the dialog.
    if (auto* exitButton = exit.object().get<engine::Button>())
        exitButton->onClick = {[&ui] { ui.OpenDialog("ExitConfirmDialog"); }};

    addDimmedArea(canvas);
    // One handler serves the dialog's buttons, told apart by name: YesButton leaves, any other
    // name hides the dialog. The Dialog is looked for on the button's direct parent, so a button
    // nested deeper would close nothing.
    addConfirmDialog(canvas, "ExitConfirmDialog", ui, [&ui](Object& button) {
        if (button.name == "YesButton") {
            ui.LeaveApp();
            return;
        }
        if (auto* d = button.parent()->get<Dialog>()) d->Hide();
    });
}

const app::SceneSetup kScene(kAlbumScene, buildAlbumScene);
// Uses the same constant as the scene's registration above, so the menu and the scene keep the
// same name.
const app::MenuEntry kMenuEntry(alphabet_art::kMenuSlot, kAlbumScene);

}  // namespace

}  // namespace games
