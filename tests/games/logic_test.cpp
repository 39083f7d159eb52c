/*
 * Plays the picture-copying game in a simulated world: a sample is copied cell by cell in picked
 * colours, then a check sweeps the grid and rates it. The LogicGame fixture loads the scene,
 * paints through clicks and taps, and reads the outcome from the controller and its panels. A
 * score is 100 less 2.5 for each wrong cell; it decides the stars, the text and whether the stored
 * picture number moves on. While _STOP_GAME is set, painting, help and a second check are refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/game_helper.h"
#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "games/drag/game10_logic.h"
#include "tests/support/screen_shapes.h"
#include "tests/support/test_world.h"

namespace {

using games::Game10_Logic;
using testing_support::TestWorld;
namespace logic_art = games::logic_art;

constexpr const char* kTouch = "Sonidos/Game10_Logic/touch";
constexpr const char* kStep = "Sonidos/Game10_Logic/correct_step";
constexpr const char* kFallo = "Sonidos/Game10_Logic/fallo";
constexpr const char* kWin = "Sonidos/Game10_Logic/win_ini";
// The setting with the number of the picture to play, read when the scene loads and moved on after
// a passed check.
constexpr const char* kKey = "GAME10_LOGIC";
constexpr const char* kBoard = "Canvas/Tablero/";

struct LogicGame : ::testing::Test {
    TestWorld tw;
    Game10_Logic* game = nullptr;

    void SetUp() override { load(); }
    // Loads the scene in the same world, so sounds and settings carry over from earlier loads. A
    // given number is written first, because the picture is chosen during the load; without one
    // the setting is left alone. The grid comes up white, which copy needs.
    void load(std::optional<int> storedPicture = {}) {
        if (storedPicture) tw.world().settings.setInt(kKey, *storedPicture);
        tw.load("Game10_Logic");
        game = tw.world().findObjectOfType<Game10_Logic>();
        ASSERT_NE(game, nullptr);
    }

    // Hidden objects are out of the world's reach by path, so these go through the controller.
    engine::Object& cell(engine::Object* grid, int i) { return *grid->child(std::size_t(i)); }
    engine::Object& cell(int i) { return cell(game->panelPintar, i); }
    engine::Vec2 centreOf(int i) {
        const engine::Bounds b = cell(i).rect()->worldBounds();
        return {(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2};
    }
    engine::Color painted(int i) { return cell(i).get<engine::RawImage>()->color; }
    int target(int i) const { return Game10_Logic::LEVELS[game->LEVEL_ACTUAL][i]; }
    // Compares in 8 bits per channel, as the game's own scoring does, so small float differences
    // in the drawn colour do not matter.
    bool paintedAs(int i, int colour) {
        return Game10_Logic::toColor32(painted(i)) == logic_art::kPalette[colour];
    }
    void pick(int colour) {
        ASSERT_TRUE(tw.click(kBoard + ("Colores/Color" + std::to_string(colour))));
    }
    void paint(int i, int colour) {
        pick(colour);
        tw.tap(centreOf(i));
        tw.step();
    }
    // Paints the picture with its first `wrong` cells in another colour. The grid starts white
    // (colour 0), so only cells that must change are touched, the wrong ones first: the stroke
    // that completes a perfect copy is the last.
    void copy(int wrong) {
        // The next colour of the palette differs from the target whatever that is; after the last
        // one it wraps to 0. With wrong at 100, no cell is left for the loop below.
        for (int i = 0; i < wrong; ++i) paint(i, (target(i) + 1) % logic_art::kColors);
        // Starts at 1 because cells whose target is 0 are white already. Going colour by colour
        // takes one palette click per colour, and none for a colour that the remaining cells do
        // not use.
        for (int colour = 1; colour < logic_art::kColors; ++colour) {
            bool picked = false;
            for (int i = wrong; i < logic_art::kCells; ++i) {
                if (target(i) != colour) continue;
                if (!picked) pick(colour);
                picked = true;
                tw.tap(centreOf(i));
                tw.step();
            }
        }
    }
    // A star is lit when its animator is enabled, so the three flags are added up, each true as 1.
    int starsLit() {
        int lit = 0;
        for (const char* star : {"Star1", "Star2", "Star3"})
            lit += game->panelResultados->find(star)->get<engine::Animator>()->enabled();
        return lit;
    }
    bool resultsShown() { return game->panelResultados->activeSelf(); }
    // Runs the check's sweep until the results show; how long it took.
    double sweep() {
        // A sweep should take 3 s. With the limit of 5, a check that does not end gives a time
        // that fails the comparison instead of looping for good.
        const double begun = tw.world().time.time;
        while (!resultsShown() && tw.world().time.time - begun < 5) tw.step();
        return tw.world().time.time - begun;
    }
    std::string rating() { return game->panelResultados->find("Text")->get<engine::Text>()->text; }
    bool helpShown(int i) { return cell(game->panelAyuda, i).activeSelf(); }
    float progress() const { return game->imgProgreso->fillAmount; }
};

TEST_F(LogicGame, StartsOnColourOneWithTheSampleColouredAndTheHelpHidden) {
    EXPECT_EQ(game->SELECTED_COLOR, 1);
    // The load picks colour 1 with its touch sound, so later counts of kTouch start from 1.
    EXPECT_EQ(tw.playedClips(), std::vector<std::string>{kTouch});
    ASSERT_EQ(game->arrayBtnColors.size(), std::size_t(logic_art::kColors));
    // tw.find does not reach hidden objects, so null means that the ring is switched off.
    auto ringed = [&](int c) {
        return tw.find("Canvas/Tablero/Colores/Color" + std::to_string(c) + "/Anillo") != nullptr;
    };
    for (int c = 0; c < logic_art::kColors; ++c) {
        EXPECT_EQ(game->arrayBtnColors[c]->color.a, c == 1 ? 100 / 255.f : 1) << c;
        EXPECT_EQ(ringed(c), c == 1) << c;
    }
    for (int i = 0; i < logic_art::kCells; ++i) {
        const auto sample = cell(game->panelMuestra, i).get<engine::RawImage>()->color;
        EXPECT_EQ(Game10_Logic::toColor32(sample), logic_art::kPalette[target(i)]) << i;
        // The help grid takes the sample's colours while it is still hidden; turning help on then
        // only has to show its cells.
        EXPECT_EQ(cell(game->panelAyuda, i).get<engine::RawImage>()->color, sample) << i;
        EXPECT_FALSE(helpShown(i)) << i;
    }
    EXPECT_FALSE(resultsShown());
    EXPECT_EQ(progress(), 0);

    pick(3);
    EXPECT_EQ(game->SELECTED_COLOR, 3);
    EXPECT_EQ(game->arrayBtnColors[3]->color.a, 100 / 255.f);
    EXPECT_EQ(game->arrayBtnColors[1]->color.a, 1);
    EXPECT_TRUE(ringed(3));
    EXPECT_FALSE(ringed(1));
    EXPECT_EQ(tw.timesPlayed(kTouch), 2);
}

TEST_F(LogicGame, APerfectCopyChecksItselfAndRatesItPerfectInEveryLanguage) {
    const char* perfect[] = {"Perfect!", "Perfecto!", "Perfeito!"};
    for (int language = 1; language <= 3; ++language) {
        SCOPED_TRACE(perfect[language - 1]);
        app::GameHelper::IDIOMA = language;
        load(0);
        copy(0);
        EXPECT_TRUE(game->_STOP_GAME) << "the last stroke starts the check";
        EXPECT_EQ(progress(), 1);
        EXPECT_EQ(game->fingerID, -1);
        EXPECT_EQ(tw.world().settings.getInt(kKey, -1), 0) << "stored only when the sweep ends";

        EXPECT_NEAR(sweep(), 3.0, tw.driver().frameTime());
        EXPECT_EQ(starsLit(), 3);
        EXPECT_EQ(rating(), perfect[language - 1]);
        // Each pass adds one win sound and the world keeps its list across loads, so the count
        // equals the language number.
        EXPECT_EQ(tw.timesPlayed(kWin), language);
        EXPECT_EQ(tw.world().settings.getInt(kKey, -1), 1);

        // The win layer comes 3 s after the results; 2.95 s and 3.05 s lie on either side of that.
        tw.advance(2.95f);
        EXPECT_FALSE(game->WinLayer->activeSelf());
        tw.advance(0.1f);
        EXPECT_TRUE(game->WinLayer->activeSelf());
        EXPECT_TRUE(game->_STOP_GAME);
    }
}

TEST_F(LogicGame, TheSweepPressesEachCellInTurnWithAQuietTickForThreeSeconds) {
    // Five wrong cells keep the copy from starting the check by itself, so the sweep begins at a
    // known moment, with the click.
    copy(5);
    ASSERT_TRUE(tw.click(std::string(kBoard) + "Corregir"));
    const double begun = tw.world().time.time;
    const double frame = tw.driver().frameTime();
    EXPECT_TRUE(game->_STOP_GAME);
    EXPECT_EQ(tw.playedClips().back(), kStep);
    // Cell i is pressed from 0.03 i s on, alone, and let go 0.03 s later.
    std::vector<double> pressedAt(logic_art::kCells, -1);
    // Looks at the grid once a frame and notes when each cell is first seen shrunk. Cell 50, for
    // instance, is due at 1.5 s, give or take a frame. A cell that was skipped keeps -1 and fails
    // the comparison after the loop.
    while (!resultsShown() && tw.world().time.time - begun < 4) {
        int pressed = 0;
        for (int i = 0; i < logic_art::kCells; ++i) {
            const engine::Vec3 scale = cell(i).localScale;
            if (scale.x == 1) continue;
            EXPECT_EQ(scale, (engine::Vec3{0.8f, 0.8f, 0.8f})) << i;
            ++pressed;
            if (pressedAt[i] < 0) pressedAt[i] = tw.world().time.time - begun;
        }
        EXPECT_LE(pressed, 1);
        tw.step();
    }
    for (int i = 0; i < logic_art::kCells; ++i) EXPECT_NEAR(pressedAt[i], 0.03 * i, frame) << i;
    // The length is the cells' time added up, 100 times 0.03 s.
    EXPECT_NEAR(tw.world().time.time - begun, 3.0, frame);
    EXPECT_EQ(tw.timesPlayed(kStep), logic_art::kCells);
    for (const auto& p : tw.world().audio.played()) {
        if (p.clip == kStep) {
            EXPECT_FLOAT_EQ(p.volume, 0.05f);
        }
    }
}

TEST_F(LogicGame, TheCheckRatesByWrongCells) {
    struct Case {
        int wrong;
        float score;
        int stars;
        const char* rating;
    };
    // The cases sit on both sides of each change in the stars: 92.5 earns three and 90 two, 67.5
    // earns two and 65 one. The text changes at another place, so 97.5 and 67.5 both read Very
    // good.
    for (Case c : {Case{1, 97.5f, 3, "Very good"}, Case{3, 92.5f, 3, "Very good"},
                   Case{4, 90, 2, "Very good"}, Case{13, 67.5f, 2, "Very good"},
                   Case{14, 65, 1, "Good"}, Case{20, 50, 1, "Good"}}) {
        SCOPED_TRACE(std::to_string(c.wrong) + " wrong");
        // Stored anew for each case, since the case before has moved the setting on to 6.
        load(5);
        copy(c.wrong);
        EXPECT_FLOAT_EQ(game->calcularPuntuacionPanel(), c.score);
        EXPECT_FLOAT_EQ(progress(), c.score / 100);
        // Only a perfect copy starts the check by itself; with a wrong cell left, the game waits
        // for the button.
        EXPECT_FALSE(game->_STOP_GAME);
        ASSERT_TRUE(tw.click(std::string(kBoard) + "Corregir"));
        tw.advance(3.1f);
        ASSERT_TRUE(resultsShown());
        EXPECT_EQ(starsLit(), c.stars);
        EXPECT_EQ(rating(), c.rating);
        EXPECT_EQ(tw.world().settings.getInt(kKey, -1), 6);
        tw.advance(3);
        EXPECT_TRUE(game->WinLayer->activeSelf());
    }
}

// 21 wrong cells make 47.5, one step below the 50 that still passes. A failed check must leave the
// painted cells and the stored number as they were, and must not lead to the win layer.
TEST_F(LogicGame, ALowScoreSaysTryAgainAndReturnsToPaintingAfterOneAndAHalfSeconds) {
    copy(21);
    EXPECT_FLOAT_EQ(game->calcularPuntuacionPanel(), 47.5f);
    std::vector<engine::Color> before;
    for (int i = 0; i < logic_art::kCells; ++i) before.push_back(painted(i));
    game->corregirPanel();
    tw.advance(3.1f);
    ASSERT_TRUE(resultsShown());
    EXPECT_EQ(rating(), "You can do it better");
    EXPECT_EQ(starsLit(), 0);
    EXPECT_EQ(tw.timesPlayed(kFallo), 1);
    EXPECT_EQ(tw.timesPlayed(kWin), 0);
    EXPECT_TRUE(game->_STOP_GAME);

    // The results appeared at about 3 s and stay for 1.5 s; with the 3.1 s before, this wait ends
    // 0.1 s after they go.
    tw.advance(1.5f);
    EXPECT_FALSE(resultsShown());
    EXPECT_FALSE(game->_STOP_GAME);
    for (int i = 0; i < logic_art::kCells; ++i) EXPECT_EQ(painted(i), before[i]) << i;
    // -1 is the fallback handed to getInt, so here it means that nothing has been stored.
    EXPECT_EQ(tw.world().settings.getInt(kKey, -1), -1);
    tw.advance(5);
    EXPECT_FALSE(game->WinLayer->activeSelf());

    // Painting goes on: mending the wrong cells finishes the picture.
    for (int i = 0; i < 21; ++i) paint(i, target(i));
    EXPECT_TRUE(game->_STOP_GAME);
    tw.advance(3.1f);
    EXPECT_EQ(rating(), "Perfect!");
}

TEST_F(LogicGame, FromTheMenuThroughAPictureToTheNextOneByContinue) {
    tw.load("MainMenu");
    ASSERT_TRUE(tw.click("Canvas/Games/Game10"));
    tw.step();
    ASSERT_EQ(tw.world().activeScene(), "Game10_Logic");
    // The controller belongs to its scene, so it must be looked up again after each change of
    // scene; the pointer from SetUp is stale by now.
    game = tw.world().findObjectOfType<Game10_Logic>();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->LEVEL_ACTUAL, 0);
    copy(0);
    sweep();
    tw.advance(3.1f + 5.1f);  // the win screen, then its buttons
    ASSERT_TRUE(tw.click("WinCanvas/WinLayer/MenuExit/Continue"));
    tw.step();

    game = tw.world().findObjectOfType<Game10_Logic>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->LEVEL_ACTUAL, 1);
    EXPECT_FALSE(game->_STOP_GAME);
    EXPECT_FALSE(resultsShown());
    for (int i = 0; i < logic_art::kCells; ++i) {
        const auto sample = cell(game->panelMuestra, i).get<engine::RawImage>()->color;
        EXPECT_EQ(Game10_Logic::toColor32(sample), logic_art::kPalette[target(i)]) << i;
        // White again: copy counts on this and leaves cells of colour 0 alone.
        EXPECT_TRUE(paintedAs(i, 0)) << i;
    }
    copy(0);
    sweep();
    EXPECT_EQ(rating(), "Perfect!");
    EXPECT_EQ(tw.world().settings.getInt(kKey, -1), 2);
}

TEST_F(LogicGame, TheProgressBarStaysEmptyAtOrBelowZero) {
    struct Case {
        int wrong;
        float fill;
    };
    // 39 wrong cells leave 2.5 points, 40 leave none and 100 give -150. The score itself goes
    // below zero; only the bar is held at 0.
    for (Case c : {Case{39, 0.025f}, Case{40, 0}, Case{60, 0}, Case{100, 0}}) {
        SCOPED_TRACE(std::to_string(c.wrong) + " wrong");
        load(0);
        copy(c.wrong);
        EXPECT_FLOAT_EQ(game->calcularPuntuacionPanel(), 100 - 2.5f * c.wrong);
        EXPECT_FLOAT_EQ(progress(), c.fill);
    }
}

TEST_F(LogicGame, TheStoredPictureIsPlayedAndOneOffTheTableFallsBackToTheFirst) {
    struct Case {
        int stored, played, next;
    };
    // The table has pictures 0 to 22. Finishing 22 wraps round to 0, while a number off the table
    // plays picture 0 and so stores 1 afterwards.
    for (Case c :
         {Case{22, 22, 0}, Case{7, 7, 8}, Case{23, 0, 1}, Case{500, 0, 1}, Case{-1, 0, 1}}) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        load(c.stored);
        EXPECT_EQ(game->LEVEL_ACTUAL, c.played);
        copy(0);
        tw.advance(3.1f);
        EXPECT_EQ(tw.world().settings.getInt(kKey, -1), c.next);
    }
    // What is stored is kept when the app starts again.
    tw.restart();
    EXPECT_EQ(tw.world().settings.getInt(kKey, -1), 1);
}

TEST_F(LogicGame, StrokesPaintFromTheirFirstCellAndOnlyTheFingerThatOwnsThem) {
    pick(4);
    // Begun beside the grid and slid over its top row: nothing.
    const engine::Vec2 outside = centreOf(0) - engine::Vec2{200, 0};
    // A stroke gets its owner when a finger goes down on a cell. This one goes down beside the
    // grid, so fingerID stays -1 however many cells it crosses.
    tw.drag(outside, centreOf(9), 0, 20);
    for (int i = 0; i < logic_art::kCells; ++i) EXPECT_TRUE(paintedAs(i, 0)) << i;
    EXPECT_EQ(game->fingerID, -1);

    // Begun on a cell: the row is painted, through the gaps between cells.
    tw.drag(centreOf(10), centreOf(19), 0, 30);
    for (int i = 10; i < 20; ++i) EXPECT_TRUE(paintedAs(i, 4)) << i;
    // A row has ten cells, here 10 to 19; the first of the next row must stay white.
    EXPECT_TRUE(paintedAs(20, 0));

    // A second finger begun off the grid does not take the stroke; one begun on a cell does.
    pick(3);
    tw.down(centreOf(20), 0);
    tw.down(outside, 1);
    tw.move(centreOf(21), 1);
    EXPECT_TRUE(paintedAs(21, 0));
    EXPECT_EQ(game->fingerID, 0);
    tw.down(centreOf(30), 2);
    // Fingers 0 and 2 are both down on cells, and the later one has taken the stroke over. Finger
    // 0 may still move, but it paints nothing, and its lift must not end the other's stroke.
    EXPECT_EQ(game->fingerID, 2);
    tw.move(centreOf(22), 0);
    tw.up(centreOf(22), 0);
    EXPECT_TRUE(paintedAs(22, 0));
    EXPECT_EQ(game->fingerID, 2) << "the old finger's end is ignored";
    tw.move(centreOf(31), 2);
    tw.up(centreOf(31), 2);
    EXPECT_TRUE(paintedAs(30, 3));
    EXPECT_TRUE(paintedAs(31, 3));
    EXPECT_EQ(game->fingerID, -1);
    tw.up(outside, 1);

    game->imprimirPanel();
    std::string line = "{ ";
    // Cells 21 and 22 are expected as 0, since fingers 1 and 0 passed over them without owning the
    // stroke.
    for (int i = 0; i < logic_art::kCells; ++i)
        line += i >= 10 && i < 20 ? "4," : i == 20 || i == 30 || i == 31 ? "3," : "0,";
    EXPECT_TRUE(tw.logged(line + "}")) << line;
}

TEST_F(LogicGame, AStrokeLiftedDuringACheckEndsSoItsFingerCannotPaintFromOffTheGridLater) {
    pick(4);
    tw.down(centreOf(0), 0);
    game->corregirPanel();  // the check, pressed by another hand
    // The lift has to be taken in although painting is stopped. Otherwise fingerID would stay 0,
    // and the next drag of finger 0 would pass for the old stroke and paint the row.
    tw.up(centreOf(0), 0);
    EXPECT_EQ(game->fingerID, -1);
    sweep();
    tw.advance(1.6f);  // a low score: back to painting
    ASSERT_FALSE(game->_STOP_GAME);
    tw.drag(centreOf(0) - engine::Vec2{200, 0}, centreOf(5), 0, 20);
    // Starts at 1 because the touch before the check has already painted cell 0.
    for (int i = 1; i < 10; ++i) EXPECT_TRUE(paintedAs(i, 0)) << i;
}

TEST_F(LogicGame, HelpTogglesTheHelpGridButNotDuringACheck) {
    const std::string help = std::string(kBoard) + "Ayuda";
    ASSERT_TRUE(tw.click(help));
    for (int i = 0; i < logic_art::kCells; ++i) EXPECT_TRUE(helpShown(i)) << i;
    EXPECT_TRUE(game->_HELP_ACTIVE);
    ASSERT_TRUE(tw.click(help));
    for (int i = 0; i < logic_art::kCells; ++i) EXPECT_FALSE(helpShown(i)) << i;
    EXPECT_FALSE(game->_HELP_ACTIVE);
    // One touch from the load and two from the help button.
    EXPECT_EQ(tw.timesPlayed(kTouch), 3);

    // 30 wrong cells score 25, a failing result, so painting comes back afterwards without a win
    // screen.
    copy(30);
    ASSERT_TRUE(tw.click(std::string(kBoard) + "Corregir"));
    // Counted after copy, whose palette clicks sound as well.
    const int touches = tw.timesPlayed(kTouch);
    tw.advance(1);
    // The click still lands on the button, but during a check it neither toggles the grid nor
    // plays the touch sound.
    ASSERT_TRUE(tw.click(help));
    EXPECT_FALSE(helpShown(0));
    EXPECT_FALSE(game->_HELP_ACTIVE);
    // Nor can the check start again, nor a stroke paint.
    ASSERT_TRUE(tw.click(std::string(kBoard) + "Corregir"));
    pick(2);
    tw.tap(centreOf(99));
    EXPECT_FALSE(paintedAs(99, 2));
    EXPECT_EQ(tw.timesPlayed(kTouch), touches + 1) << "only the palette sounds";

    // With the 1 s above this makes 4.6 s, past the 3 s of the sweep and the 1.5 s of the results.
    tw.advance(3.6f);  // the sweep and the results of a low score are over
    EXPECT_FALSE(game->_STOP_GAME);
    ASSERT_TRUE(tw.click(help));
    EXPECT_TRUE(helpShown(0));
    EXPECT_EQ(tw.timesPlayed(kStep), logic_art::kCells) << "one sweep";
}

TEST(LogicColours, CellsCompareInEightBitChannelsClampedAndRoundedHalfToEven) {
    struct Case {
        float channel;
        int eightBit;
    };
    // Halves go to the even neighbour: 126.5 down to 126, 127.5 up to 128. NaN is neither below 0
    // nor above 1, so comparing with the limits does not settle it; it has to come out as 0.
    for (Case c : {Case{126.5f / 255, 126}, Case{127.5f / 255, 128}, Case{126.6f / 255, 127},
                   Case{-0.3f, 0}, Case{1.7f, 255}, Case{std::nanf(""), 0}}) {
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(Game10_Logic::toColor32({c.channel, c.channel, c.channel, c.channel}),
                  (logic_art::Rgba8{c.eightBit, c.eightBit, c.eightBit, c.eightBit}));
    }
}

TEST_F(LogicGame, ACellOffThePaletteByAFractionOfAStepStillCounts) {
    // Cell 0 of picture 0 is white: just under a half step below still rounds to 255.
    cell(0).get<engine::RawImage>()->color = {254.6f / 255, 1.2f, 1, 1};
    // In picture 0, 72 cells are not white and so are wrong on an untouched grid. Cell 0 counts as
    // right here, because 254.6 rounds to 255 and 1.2 is clamped to 1. Below, 254.5 is a tie and
    // goes to the even 254, which makes the 73rd wrong cell.
    EXPECT_FLOAT_EQ(game->calcularPuntuacionPanel(), 100 - 2.5f * 72);
    cell(0).get<engine::RawImage>()->color = {254.5f / 255, 1, 1, 1};
    EXPECT_FLOAT_EQ(game->calcularPuntuacionPanel(), 100 - 2.5f * 73);
}

TEST(LogicScene, TheExitButtonAndTheBackKeyLeaveForTheMenu) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "Back key" : "exit button");
        TestWorld tw;
        tw.load("Game10_Logic");
        if (backKey)
            tw.driver().pressKey(engine::Key::Back);
        else
            ASSERT_TRUE(tw.click("Canvas/Exit"));
        tw.step();
        EXPECT_EQ(tw.world().activeScene(), "MainMenu");
        // Leaving before a check has passed stores nothing, so the same picture comes up next
        // time.
        EXPECT_EQ(tw.world().settings.getInt(kKey, -1), -1);
    }
}

void expectLaidOut(TestWorld& tw, engine::Vec2 screen) {
    std::vector<std::string> parts;
    for (const char* part : {"PanelMuestra", "PanelPintar", "Progreso", "Ayuda", "Corregir"})
        parts.push_back(kBoard + std::string(part));
    for (int c = 0; c < logic_art::kColors; ++c)
        parts.push_back(kBoard + std::string("Colores/Color") + std::to_string(c));
    testing_support::expectOnScreen(tw, screen, parts);
    testing_support::expectApart(tw, parts);
    // The cells a finger paints are big enough for it, and their colliders are the cells.
    engine::Object* cell = tw.find(std::string(kBoard) + "PanelPintar/Celda55");
    const engine::Bounds drawn = cell->rect()->worldBounds();
    const engine::Bounds touched = cell->get<engine::BoxCollider2D>()->bounds();
    // A cell must be wider than a 24th of the shorter side, which is 45 pixels for a side of 1080.
    EXPECT_GT(drawn.max.x - drawn.min.x, std::min(screen.x, screen.y) / 24);
    // The collider and the drawn rect are separate, so a layout change could move one without the
    // other. One edge on each axis is compared, with half a pixel for rounding.
    EXPECT_NEAR(touched.min.x, drawn.min.x, 0.5f);
    EXPECT_NEAR(touched.max.y, drawn.max.y, 0.5f);
}

TEST(LogicLayout, EverythingFitsApartAndClearOfTheExitButtonAlsoAfterTurning) {
    // The shared helper calls expectLaidOut with a world and its screen size, so the check must
    // take its limits from that size and keep nothing between calls.
    testing_support::checkEveryScreenShape("Game10_Logic", expectLaidOut);
}

}  // namespace
