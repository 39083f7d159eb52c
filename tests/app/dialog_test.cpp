#include "app/dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/progress_reset.h"
#include "engine/ui_rect.h"
#include "engine/world.h"
#include "games/alphabet/alphabet_navigation.h"
#include "games/alphabet/stars_timer.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

struct DialogCase {
    std::string name;
    const char* scene;
    std::function<void(TestWorld&)> open;
    std::string dialog;     // its object's path
    const char* leave;      // the screen's own way out, under the shade
    const char* afterBack;  // where Back leads: the same scene, or the dialog's own way out
};

bool isOpen(TestWorld& tw, const std::string& path) {
    engine::Object* o = tw.find(path);
    auto* dialog = o ? o->get<app::Dialog>() : nullptr;
    return dialog && dialog->isOpen();
}

void clickOpen(TestWorld& tw, const std::string& button) {
    ASSERT_TRUE(tw.click(button)) << button;
}

std::vector<DialogCase> everyDialog() {
    std::vector<DialogCase> cases = {
        {"rate", "MainMenu",
         [](TestWorld& tw) { tw.world().findObjectOfType<app::MainMenu>()->openRateDialog(); },
         "Canvas/RateDialog", "Canvas/Games/Game2", "MainMenu"},
        {"colouring clear", "ColoringPage",
         [](TestWorld& tw) { clickOpen(tw, "Canvas/Board/Tools/Clear"); }, "Canvas/ClearDialog",
         "Canvas/Exit", "ColoringPage"},
        {"consent", "ParentalScreen",
         [](TestWorld& tw) { clickOpen(tw, "Canvas/Buttons/Consent"); }, "Canvas/GDPRLayer",
         "Canvas/Back", "ParentalScreen"},
        {"album exit", "Game1_Menu", [](TestWorld& tw) { clickOpen(tw, "Canvas/Exit"); },
         "Canvas/ExitConfirmDialog", "Canvas/Exit", "Game1_Menu"},
        {"letter reset", "Game1_Alphabet",
         [](TestWorld& tw) { clickOpen(tw, "Canvas/ResetButton"); }, "Canvas/ResetConfirmDialog",
         "Canvas/Exit", "Game1_Alphabet"},
        // A finished letter's stars: Back goes to the album, as its album button does.
        {"letter stars", "Game1_Alphabet",
         [](TestWorld& tw) {
             // As a finished letter opens it.
             games::Area::Show();
             tw.world().findObjectOfType<games::WinDialog>()->Show();
         },
         "Canvas/WinDialog", "Canvas/Exit", "Game1_Menu"},
    };
    for (const app::Progress& progress : app::registry<app::Progress>()) {
        const std::string reset = std::string("Reset") + progress.name;
        cases.push_back({reset, "ParentalScreen",
                         [reset](TestWorld& tw) { clickOpen(tw, "Canvas/Buttons/" + reset); },
                         "Canvas/" + reset + "Layer", "Canvas/Back", "ParentalScreen"});
    }
    return cases;
}

// Every dialog keeps one rule: while it is open nothing under its shade takes a tap, the screen's
// own way out neither, and the Back key closes the dialog instead of leaving.
TEST(Dialogs, AnOpenDialogCoversEverythingAndBackClosesIt) {
    for (const DialogCase& c : everyDialog()) {
        SCOPED_TRACE(c.name);
        TestWorld tw;
        tw.world().settings.setInt("GDPR_ACCEPTED", 1);  // the consent dialog waits to be asked
        tw.load(c.scene);
        ASSERT_FALSE(isOpen(tw, c.dialog));
        c.open(tw);
        tw.advance(0.5f);
        ASSERT_TRUE(isOpen(tw, c.dialog));

        engine::Object* leave = tw.find(c.leave);
        ASSERT_NE(leave, nullptr);
        const engine::Bounds b = leave->rect()->worldBounds();
        tw.tap((b.min.xy() + b.max.xy()) * 0.5f);
        tw.advance(0.5f);
        EXPECT_EQ(tw.world().activeScene(), c.scene) << "the way out under the shade";
        EXPECT_TRUE(isOpen(tw, c.dialog));

        tw.driver().pressKey(engine::Key::Back);
        tw.advance(0.5f);
        EXPECT_EQ(tw.world().activeScene(), c.afterBack);
        if (tw.world().activeScene() == c.scene) {
            EXPECT_FALSE(isOpen(tw, c.dialog));
        }
    }
}

}  // namespace
