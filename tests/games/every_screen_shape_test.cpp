/*
 * Runs each game scene through a shared check of screen shapes, with its dialogs open as well as
 * closed. A table gives for each scene the ways to open its dialogs, the panel to look at and the
 * part of the play that must keep its size; the parameterised test hands each row to the checker.
 * A last test turns to the checker itself and proves that its text rule fails on text that does
 * not fit and passes once the text is shrunk.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui_graphics.h"
#include "engine/world.h"
#include "games/alphabet/stars_timer.h"
#include "platform/fonts.h"
#include "tests/support/screen_shapes.h"

namespace {

using testing_support::Dialog;
using testing_support::ScreenShapeRules;
using testing_support::TestWorld;

// Shows an object its game shows (a dialog's layer), and lets it settle.
Dialog shown(std::string name, std::string path, std::string panel, float settle = 0.5f) {
    // The lambda copies path and settle because it is stored in the table and runs long after this
    // function has returned.
    return {std::move(name),
            [path, settle](TestWorld& tw) {
                // Hidden, so found from its root.
                const auto slash = path.find('/');
                // Splits at the first slash: "Canvas/RateDialog" becomes the root "Canvas" and the
                // rest "RateDialog", looked up from that root. The path therefore needs a root and
                // something below it.
                engine::Object* o = tw.find(path.substr(0, slash))->find(path.substr(slash + 1));
                ASSERT_NE(o, nullptr) << path;
                o->setActive(true);
                tw.advance(settle);
            },
            std::move(panel)};
}

// Opens the dialog through its real button, so the case also fails if the button cannot be
// clicked.
Dialog clicked(std::string name, std::string button, std::string panel) {
    return {std::move(name),
            [button](TestWorld& tw) {
                ASSERT_TRUE(tw.click(button));
                tw.advance(0.5f);
            },
            std::move(panel)};
}

// The win screen as it opens and once its buttons show.
Dialog winScreen(std::string name, float settle, std::string panel) {
    return {std::move(name),
            [settle](TestWorld& tw) {
                // The layer starts hidden, so it is reached from its canvas and switched on
                // without playing the game to a win.
                tw.find("WinCanvas")->find("WinLayer")->setActive(true);
                tw.advance(settle);
            },
            std::move(panel)};
}

// Must stay above the scene table: objects in one source file are initialised in order of
// definition, and the table copies this list while it is being built.
const std::vector<Dialog> kWinScreen = {
    winScreen("win", 0.5f, {}),
    winScreen("win-buttons", 6, "WinCanvas/WinLayer/MenuExit"),
};

// Puts the scene's own dialogs first and the win screens after them: for Game15_Path that gives
// lost, win, win-buttons.
std::vector<Dialog> withWinScreen(std::vector<Dialog> dialogs) {
    dialogs.insert(dialogs.end(), kWinScreen.begin(), kWinScreen.end());
    return dialogs;
}

// One row of the table. Rules that a row does not name keep their defaults.
struct SceneCase {
    const char* scene;
    ScreenShapeRules rules;
};

// Each scene may appear only once, because its name becomes the test's name and GoogleTest wants
// those unique, made of letters, digits and underscores.
const SceneCase kScenes[] = {
    {"MainMenu", {.dialogs = {shown("rate", "Canvas/RateDialog", "Canvas/RateDialog/Panel")}}},
    {"ParentalScreen",
     {.dialogs = {shown("privacy", "Canvas/GDPRLayer", "Canvas/GDPRLayer/Panel"),
                  shown("reset-letters", "Canvas/ResetLettersLayer",
                        "Canvas/ResetLettersLayer/Panel")}}},
    {"Game1_Menu",
     {.dialogs = {clicked("exit", "Canvas/Exit", "Canvas/ExitConfirmDialog")},
      .content = "Canvas/ScrollView"}},
    {"Game1_Alphabet",
     {.dialogs = {clicked("reset", "Canvas/ResetButton", "Canvas/ResetConfirmDialog"),
                  {"win",
                   [](TestWorld& tw) {
                       // This scene has its own win dialog, which is opened through its
                       // component's Show() instead of by switching on a layer.
                       tw.world().findObjectOfType<games::WinDialog>()->Show();
                       tw.advance(1);
                   },
                   "Canvas/WinDialog"}},
      .content = "Canvas/ShapeParent"}},
    {"Game2_Memory", {.dialogs = kWinScreen, .content = "Canvas/Cards/Card1"}},
    {"Game4_Menu", {.content = "Canvas/Panel/1J"}},
    {"Game4_Oca", {.dialogs = kWinScreen}},
    {"Game5_Shapes", {.dialogs = kWinScreen, .content = "Canvas/Cartas/Carta0"}},
    {"Game6_Colors", {.dialogs = kWinScreen}},
    {"Game7_Space", {.dialogs = kWinScreen}},
    {"Game8_Puzzle", {.dialogs = kWinScreen, .content = "Canvas/Tablero"}},
    // On 4:3 the panels, the tiles and the stars take the whole screen.
    {"Game9_Math",
     {.dialogs = kWinScreen,
      .content = "Canvas/Tablero/Panel1",
      .winMessageOverPlay = {{1024, 768}}}},
    {"Game10_Logic", {.dialogs = kWinScreen, .content = "Canvas/Tablero/PanelPintar"}},
    // The planets' buttons pass over one another as they go round.
    {"Game11_SizeOrder", {.dialogs = kWinScreen, .content = "Canvas/Tablero/Fondo"}},
    {"Game12_Patterns", {.dialogs = kWinScreen, .content = "Canvas/Tablero/Fondo"}},
    {"Game13_Solar_System", {.content = "Canvas/Sky", .layered = {"Canvas/Bodies"}}},
    {"Game14_Piano", {.content = "Canvas/Piano/Keys/Body", .layered = {"Canvas/Piano/Keys"}}},
    // On 3:4 the board and the column of buttons beside it take the whole screen.
    {"Game15_Path",
     {.dialogs =
          withWinScreen({shown("lost", "LoseCanvas/LoseLayer", "LoseCanvas/LoseLayer/Panel", 1)}),
      .content = "Canvas/Tablero",
      .winMessageOverPlay = {{768, 1024}}}},
    {"PageSelect", {.content = "Canvas/Pages/Page1"}},
    {"ColoringPage", {.content = "Canvas/Board/Sheet"}},
};

// GoogleTest finds this overload by the argument's type; without it a failing case would be
// printed as raw bytes.
void PrintTo(const SceneCase& c, std::ostream* os) {
    *os << c.scene;
}

class EveryScreenShape : public testing::TestWithParam<SceneCase> {};

TEST_P(EveryScreenShape, TargetsAndDialogsFitAndThePlayKeepsItsSize) {
    testing_support::checkEveryScreenShape(GetParam().scene, {}, GetParam().rules);
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryScreenShape, testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.scene); });

// The check finds a text whose lines leave its rectangle: a word too wide for it, or more lines
// than it is tall; the same text shrunk to fit passes.
TEST(TextsFitCheck, FailsOnATextTooWideOrTooTallForItsBox) {
    TestWorld tw;
    tw.load("ParentalScreen");
    engine::Text& title = *tw.find("Canvas/Title")->get<engine::Text>();
    platform::Fonts fonts;
    platform::TextPictures pictures(fonts);
    const engine::Vec2 screen{1280, 720};
    // The title as loaded has to pass first, so the failures below can only come from the words
    // put into it.
    testing_support::expectTextsFit(tw, screen, pictures);
    // The first text is a single word of 42 letters with no place to break, so it is too wide; the
    // second can wrap but needs too many lines.
    for (const char* words : {"Grandparentsandparentsandcarersandteachers",
                              "For parents and carers, grandparents and teachers"}) {
        title.text = words;
        // Passes only if the check reports exactly one failure and its message names the title, so
        // a complaint about another text would not do.
        EXPECT_NONFATAL_FAILURE(testing_support::expectTextsFit(tw, screen, pictures),
                                "Canvas/Title");
        title.shrinkToFit = true;
        testing_support::expectTextsFit(tw, screen, pictures);
        // Shrinking is switched off again, otherwise the second text would fit at once and the
        // expected failure would not come.
        title.shrinkToFit = false;
    }
}

}  // namespace
