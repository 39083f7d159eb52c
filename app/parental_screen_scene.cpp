#include <initializer_list>
#include <string>

#include "app/game_helper.h"
#include "app/scenes.h"
#include "app/shrink_to_fit.h"
#include "app/ui_build.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/world.h"

namespace app {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

const Color kInk = Color::rgba8(35, 45, 70);
const Color kButton = Color::rgba8(225, 235, 250);

engine::Text* label(engine::Button& b) {
    return b.object().getInChildren<engine::Text>(true);
}

// Lines of text stacked downwards from the top of the parent.
void paragraph(Object& parent, std::initializer_list<const char*> lines, float top,
               float fontSize) {
    int i = 0;
    for (const char* line : lines) {
        Object& o = ui::element(parent, "Line" + std::to_string(i + 1),
                                {0, top - i * fontSize * 1.4f}, {760, fontSize * 1.3f}, {0.5f, 1});
        ui::text(o, line, fontSize, kInk);
        ++i;
    }
}

void buildConsentDialog(Object& canvas, GameHelper& helper) {
    Object& layer = ui::fill(canvas, "GDPRLayer");
    ui::image(layer, "", {0.1f, 0.12f, 0.2f, 0.6f});  // dims and blocks the page
    Object& panel = ui::element(layer, "Panel", {0, 0}, {820, 440});
    panel.add<ShrinkToFit>();
    ui::image(panel, "Textures/UI/panel");
    Object& title = ui::element(panel, "Title", {0, -50}, {760, 60}, {0.5f, 1});
    ui::text(title, "Personalised adverts", 40, kInk).bold = true;
    paragraph(
        panel,
        {"Adverts keep this app free. May we choose them", "using data about how the app is used?",
         "You can change your answer on this page at any time."},
        -110, 27);
    ui::button(
        panel, "Accept", {-170, -150}, {300, 90}, "Textures/UI/button",
        [&helper] { helper.closeGDPRdialog(true); }, "Accept", Color::rgba8(120, 210, 110));
    ui::button(
        panel, "Decline", {170, -150}, {300, 90}, "Textures/UI/button",
        [&helper] { helper.closeGDPRdialog(false); }, "Decline", Color::rgba8(235, 235, 235));
    helper.GDPRLayer = &layer;
    layer.setActive(false);
}

void buildParentalScreen(engine::World& world) {
    Object& root = world.createRoot("ParentalScreen");
    auto& helper = root.add<GameHelper>();

    Object& canvas = ui::canvas(world, "Canvas");
    ui::image(ui::fill(canvas, "Background"), "", Color::rgba8(244, 246, 250));
    // Below the back button's row, so narrow windows keep both clear.
    Object& title = ui::element(canvas, "Title", {0, -150}, {700, 70}, {0.5f, 1});
    ui::text(title, "For parents", 50, kInk).bold = true;

    Object& column = ui::element(canvas, "Buttons", {0, -75}, {460, 420});
    column.add<ShrinkToFit>();
    struct Entry {
        const char* name;
        const char* text;
        std::function<void()> action;
        engine::Text** label;
    };
    const Entry entries[] = {
        {"Rate", "Rate", [&helper] { helper.openRate(); }, &helper.txtRate},
        {"MoreGames", "More games", [&helper] { helper.openLinkVornix(); }, &helper.txtMoreGames},
        {"Share", "Share", [&helper] { helper.shareGame(); }, &helper.txtShare},
        {"Consent", "Advert choices", [&helper] { helper.openGDPRdialog(); }, nullptr},
    };
    float y = 156;
    for (const Entry& e : entries) {
        auto& b = ui::button(column, e.name, {0, y}, {440, 88}, "Textures/UI/button", e.action,
                             e.text, kButton);
        if (e.label) *e.label = label(b);
        y -= 104;
    }

    auto& back = ui::button(
        canvas, "Back", {0, 0}, {180, 80}, "Textures/UI/button",
        [&world] { world.loadScene("MainMenu"); }, "Back", kButton);
    engine::Rect& corner = *back.object().rect();
    corner.anchorMin = corner.anchorMax = {0, 1};
    corner.anchoredPosition = {30 + 90, -30 - 40};

    buildConsentDialog(canvas, helper);
}

const SceneSetup kScene("ParentalScreen", buildParentalScreen);

}  // namespace

}  // namespace app
