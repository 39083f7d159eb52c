/*
 * Builds the main menu's objects and hooks them to a MainMenu component, which holds the
 * behaviour. Buttons call back into it, and it gets pointers to the flags, rings, dialog and
 * labels it must change later. MenuLayout then places the flags, the parents' button and the
 * activity buttons from the canvas size, so the positions and sizes given to activity buttons at
 * build time are placeholders. The buttons, animators and spinners are added in one loop over the
 * activities, which keeps their indexes equal.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/canvas_layout.h"
#include "app/dialog.h"
#include "app/main_menu.h"
#include "app/menu_art.h"
#include "app/scenes.h"
#include "app/shrink_to_fit.h"
#include "app/ui_build.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/math.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/world.h"

namespace app {

namespace {

using engine::Color;
using engine::Object;
using engine::Rect;
using engine::Vec2;

// The height follows the picture's proportions: 150 * 130 / 200 = 97.5.
constexpr Vec2 kFlagSize{150, 150.f * menu_art::kFlagHeight / menu_art::kFlagWidth};
constexpr float kFlagGap = 16;
constexpr float kParentsSize = 110;
constexpr float kEdge = 20;
// Room the top bar needs at full size: three flags and the parents' button.
constexpr float kTopBarWidth = 3 * kFlagSize.x + 2 * kFlagGap + kParentsSize + 3 * kEdge;
// 97.5 + 2 * 20 = 137.5 at full size; layout multiplies it by the bar's scale.
constexpr float kTopBarHeight = kFlagSize.y + 2 * kEdge;

struct Flag {
    const char* name;
    const char* texture;
    int language;
};
// A flag's place here is also its slot in arraySoundIdiomes, and its code must be that place plus
// 1, because selectLanguageWithSound looks up slot lan - 1.
constexpr Flag kFlags[] = {
    {"English", "Textures/Menu/flag_en", 1},
    {"Spanish", "Textures/Menu/flag_es", 2},
    {"Portuguese", "Textures/Menu/flag_pt", 3},
};

// The grid that gives `count` buttons the biggest size in `area`, each with 15% of its size as a
// gap; of grids that give the same size, the one with the fewest columns.
struct Grid {
    // Starting from one column and one row means that a menu with no buttons, or an area with no
    // room, never yields a grid of 0 columns to divide by.
    int columns = 1, rows = 1;
    float cell = 0;
};
constexpr float kGap = 1.15f;

Grid bestGrid(int count, Vec2 area) {
    Grid best;
    // For six buttons in 1240 by 542.5, three columns need two rows and give min(1240 / 3.45,
    // 542.5 / 2.3), about 235.9. Four columns also need two rows and give the same, so three stay;
    // five give about 215.7.
    for (int columns = 1; columns <= count; ++columns) {
        // Division rounded up: 7 buttons in 3 columns need (7 + 2) / 3 = 3 rows.
        int rows = (count + columns - 1) / columns;
        float cell = std::min(area.x / (columns * kGap), area.y / (rows * kGap));
        if (cell > best.cell) best = {columns, rows, cell};
    }
    return best;
}

// Fits the menu to the canvas: the top bar shrinks on narrow screens, and the activity buttons
// take the grid that gives them the biggest size, a short last row centred.
class MenuLayout : public CanvasLayout {
  public:
    Object* flags = nullptr;
    Object* parents = nullptr;
    std::vector<Rect*> buttons;

  protected:
    void layout(Vec2 size) override {
        // kTopBarWidth is 652, so a canvas 326 wide halves the bar; wider canvases than 652 leave
        // it at full size.
        float barScale = std::min(1.f, size.x / kTopBarWidth);
        for (Object* o : {flags, parents}) o->localScale = {barScale, barScale, 1};

        // What is left below the bar, less an edge on each side. A 1280 by 720 canvas leaves 1240
        // by 542.5.
        Vec2 area{size.x - 2 * kEdge, size.y - kTopBarHeight * barScale - 2 * kEdge};
        const int count = int(buttons.size());
        const Grid grid = bestGrid(count, area);
        // The cap keeps a menu of few activities from showing giant buttons. At the cap the pitch
        // is 264.5, so the grid stays together in the middle instead of spreading over the area.
        const float cell = std::min(grid.cell, 230.f);
        const float pitch = cell * kGap;
        // The area's centre lies half the bar's height below the canvas's centre, -68.75 at full
        // scale. Its edges are equal above and below and so do not shift it.
        const float areaCentreY = -(kTopBarHeight * barScale) / 2;
        for (int i = 0; i < count; ++i) {
            int column = i % grid.columns, row = i / grid.columns;
            // With 7 buttons in 3 columns the last row has min(3, 7 - 6) = 1, which puts that
            // button at x = 0. Two in a row stand at -0.5 and +0.5 of the pitch.
            int inRow = std::min(grid.columns, count - row * grid.columns);
            buttons[std::size_t(i)]->sizeDelta = {cell, cell};
            buttons[std::size_t(i)]->anchoredPosition = {
                (column - (inRow - 1) / 2.f) * pitch,
                areaCentreY + ((grid.rows - 1) / 2.f - row) * pitch};
        }
    }
};

// A short shake that dies away and ends upright: "not yet".
engine::AnimationState wobble() {
    constexpr float kLength = 0.5f;
    constexpr float kDegrees = 8;
    constexpr int kSwings = 3;
    return {kLength, false, [](Object& o, float t) {
                // The swing shrinks evenly from 8 degrees to nothing. The first peak comes at a
                // twelfth of the length, where the sine is 1 and the angle is 8 * 11 / 12, about
                // 7.3.
                float left = 1 - t / kLength;
                float angle = kDegrees * left *
                              engine::sine(2 * std::numbers::pi_v<float> * kSwings * t / kLength);
                // From the end of the length on, the rotation is exactly upright, with no rounding
                // left over from the sine.
                o.localRotation = left > 0 ? engine::Quat::euler(0, 0, angle) : engine::Quat{};
            }};
}

// A third of a ring round the button, hidden until the button waits for its activity.
Object& spinner(Object& button) {
    Object& o = ui::fill(button, "Spinner");
    auto& ring = ui::image(o, "Textures/Menu/parents_fill");
    // The ring covers the button, so it must not take the taps meant for it.
    ring.raycastTarget = false;
    ring.fill = engine::Image::Fill::Radial360;
    ring.fillAmount = 0.3f;
    o.setActive(false);
    return o;
}

engine::RawImage& flag(Object& parent, const Flag& f, int index, MainMenu& menu) {
    // Measured from the top left corner of the flags' box to the flag's centre: index 1 gives x =
    // 166 + 75 = 241 and y = -48.75.
    Vec2 position{index * (kFlagSize.x + kFlagGap) + kFlagSize.x / 2, -kFlagSize.y / 2};
    Object& o = ui::element(parent, f.name, position, kFlagSize, {0, 1});
    auto& picture = ui::rawImage(o, f.texture);
    auto& button = o.add<engine::Button>();
    button.targetGraphic = &picture;
    // The code is copied, while the menu is held by reference and must live as long as the button.
    button.onClick.push_back([&menu, lan = f.language] { menu.selectLanguageWithSound(lan); });
    return picture;
}

Object& buildParentsButton(Object& canvas, MainMenu& menu) {
    Object& parents =
        ui::element(canvas, "Parents", {-kEdge, -kEdge}, {kParentsSize, kParentsSize}, {1, 1});
    parents.rect()->pivot = {1, 1};  // shrinks towards its corner, like the flags
    ui::image(parents, "Textures/Menu/parents");
    auto& hold = parents.add<engine::PointerCallbacks>();
    hold.down = [&menu] { menu.OnPointerDownParental(); };
    hold.up = [&menu] { menu.OnPointerUpParental(); };
    Object& ring = ui::fill(parents, "Fill");
    auto& fill = ui::image(ring, "Textures/Menu/parents_fill");
    fill.raycastTarget = false;
    fill.fill = engine::Image::Fill::Radial360;
    fill.fillOrigin = engine::Image::Top;
    fill.fillClockwise = true;
    // Empty until a hold starts; MainMenu::update fills it and OnPointerUpParental empties it.
    fill.fillAmount = 0;
    menu.parentalImage = &fill;
    return parents;
}

void buildRateDialog(Object& canvas, MainMenu& menu) {
    // Dims and blocks the menu; Back closes it as its no does.
    Object& dialog = addDialog(canvas, "RateDialog", {0.1f, 0.1f, 0.2f, 0.55f});
    Object& panel = ui::element(dialog, "Panel", {0, 0}, {760, 400});
    panel.add<ShrinkToFit>();
    ui::image(panel, "Textures/UI/panel", Color::rgba8(255, 250, 235));
    Object& question = ui::element(panel, "Question", {0, 70}, {680, 200});
    menu.txtRateDialog =
        &ui::text(question, "Your opinion matters! Would you like to rate this app?", 40);
    auto& yes = ui::button(
        panel, "Yes", {-160, -110}, {260, 96}, "Textures/UI/button",
        [&menu] { menu.openLinkRateAndClose(); }, "Yes", Color::rgba8(120, 210, 110));
    auto& no = ui::button(
        panel, "No", {160, -110}, {260, 96}, "Textures/UI/button",
        [&menu] { menu.closeRateDialog(); }, "No", Color::rgba8(250, 150, 130));
    menu.txtRateYes = yes.object().getInChildren<engine::Text>(true);
    menu.txtRateNo = no.object().getInChildren<engine::Text>(true);
    menu.rateDialog = &dialog;
}

void buildMainMenu(engine::World& world) {
    Object& root = world.createRoot("MainMenu");
    // On the same object as MainMenu, where its start looks for it with get.
    root.add<engine::AudioSource>();
    auto& menu = root.add<MainMenu>();
    for (int i = 0; i < 3; ++i)
        menu.arraySoundIdiomes[i] =
            world.resources.sound("Sonidos/Idiomas/" + std::to_string(kFlags[i].language));

    Object& canvas = ui::canvas(world, "Canvas");
    auto& layout = canvas.add<MenuLayout>();
    ui::background(canvas, "Background", "Textures/Menu/background");

    Object& games = ui::fill(canvas, "Games");
    menu.clickSound = world.resources.sound("Sonidos/click");
    for (const Activity& activity : menu.activities) {
        // Copied into the button's action, so the tap does not depend on the loop's reference.
        const int n = activity.number;
        auto& b = ui::button(games, "Game" + std::to_string(n), {0, 0}, {200, 200},
                             menu_art::activityButton(n), [&menu, n] { menu.loadGame(n); });
        layout.buttons.push_back(b.object().rect());
        auto& animator = b.object().add<engine::Animator>();
        animator.addState(MainMenu::kWobble, wobble());
        menu.activityButtons.push_back(&animator);
        menu.spinners.push_back(&spinner(b.object()));
    }

    // A box of no size whose pivot is the top left corner: scaling it down shrinks the flags
    // towards that corner and keeps the edge gap.
    Object& flags = ui::element(canvas, "Flags", {kEdge, -kEdge}, {0, 0}, {0, 1});
    flags.rect()->pivot = {0, 1};
    menu.btnUsa = &flag(flags, kFlags[0], 0, menu);
    menu.btnEs = &flag(flags, kFlags[1], 1, menu);
    menu.btnPt = &flag(flags, kFlags[2], 2, menu);
    layout.flags = &flags;

    layout.parents = &buildParentsButton(canvas, menu);
    buildRateDialog(canvas, menu);
}

const SceneSetup kScene("MainMenu", buildMainMenu);

}  // namespace

}  // namespace app
