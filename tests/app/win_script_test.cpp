/*
 * Exercises the layer shown when an activity ends, in small scenes that differ in their options:
 * plain, without the win text, and with a score table. The layer starts hidden and begins its
 * sequence when it is activated. About five seconds later it offers the buttons or, in a scored
 * scene, the table, with a name dialog if the score earns a place. Tests therefore prepare
 * WinScript::SCORE and the stored rows first, then call open() and advance the clock. The table
 * lives in the world's settings, under keys that begin with the scene's name.
 */
#include "app/win_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/game_helper.h"
#include "app/ui_build.h"
#include "app/win_layer.h"
#include "engine/animator.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/utf8.h"
#include "engine/world.h"
#include "tests/support/test_world.h"

namespace {

using app::WinScript;
using testing_support::TestWorld;

constexpr const char* kLayer = "WinCanvas/WinLayer";
constexpr const char* kScoreScene = "Game9_Math";
constexpr std::array<const char*, 10> kCpuNames = {
    "Michael_CPU", "Olivia_CPU", "James_CPU", "Sofia_CPU", "Lucas_CPU",
    "Parker_CPU",  "Taylor_CPU", "Liam_CPU",  "Mia_CPU",   "Ethan_CPU"};

std::string under(const std::string& part) {
    return std::string(kLayer) + "/" + part;
}
// Rows count from 0 here and from 1 in the scene, so row(0, "Name") ends in Linea1/Name.
std::string row(int i, const char* column) {
    return under("ScoreLayer/Puntuaciones/Linea" + std::to_string(i + 1) + "/" + column);
}

struct WinScreen : ::testing::Test {
    // The app's own scenes are left out so that SetUp can register small ones under the same
    // names.
    TestWorld tw{{.locale = "es_ES", .appScenes = false}};
    engine::Object* layer = nullptr;

    void SetUp() override {
        // Code 2 is Spanish, which the cheer and the button labels follow.
        app::GameHelper::IDIOMA = 2;
        engine::World& w = tw.world();
        w.registerScene("MainMenu", [](engine::World& world) { world.createRoot("Menu"); });
        w.registerScene("Plain", [](engine::World& world) { app::addWinLayer(world); });
        w.registerScene("Lose",
                        [](engine::World& world) { app::addWinLayer(world, {.winText = false}); });
        w.registerScene(kScoreScene,
                        [](engine::World& world) { app::addWinLayer(world, {.winScore = true}); });
    }

    // Loads the scene and shows its win layer, as an activity does when it is finished.
    WinScript& open(const char* scene) {
        tw.load(scene);
        // The layer is still inactive after the load, so a search for its full path would not
        // return it; it is reached through its parent instead. The pointer is good only until the
        // next load.
        layer = tw.world().find("WinCanvas")->find("WinLayer");
        layer->setActive(true);
        return *layer->get<WinScript>();
    }
    // Starts the sequence again without reloading the scene.
    void reopen() {
        layer->setActive(false);
        layer->setActive(true);
    }
    std::string text(const std::string& part) { return tw.text(under(part)); }
    // Counts entries equal to the whole line over the world's entire log, so lines from an earlier
    // open() in the same test are included.
    int count(const std::string& line) {
        const auto& entries = tw.world().log.entries();
        return int(std::count_if(entries.begin(), entries.end(),
                                 [&](const auto& e) { return e.text == line; }));
    }

    engine::SettingsStore& store() { return tw.world().settings; }
    void storeRows(const std::array<int, 10>& scores) {
        // Zero marks the table as already filled. Without it open() would treat this as a first
        // visit and bring in the CPU rows.
        store().setInt(std::string(kScoreScene) + "PrimeraVez", 0);
        for (int i = 0; i < 10; ++i) {
            store().setInt(std::string(kScoreScene) + "HScore" + std::to_string(i), scores[i]);
            store().setString(std::string(kScoreScene) + "HScoreName" + std::to_string(i),
                              std::string(1, char('A' + i)));
        }
    }
    // The default of -1 tells an absent score from a stored zero.
    int storedScore(int i) {
        return store().getInt(std::string(kScoreScene) + "HScore" + std::to_string(i), -1);
    }
    std::string storedName(int i) {
        return store().getString(std::string(kScoreScene) + "HScoreName" + std::to_string(i));
    }
    // Runs up to the name dialog of a scored win and types the name.
    void enterName(const std::string& name) {
        open(kScoreScene);
        // Just past the five seconds. SCORE must have been set by the caller, since a score of
        // zero earns no place and the dialog would not show.
        tw.advance(5.1f);
        ASSERT_TRUE(tw.shown(under("DialogSaveScore")));
        // The keys reach the name field without a click on it first.
        if (!name.empty()) tw.driver().type(name);
    }
};

TEST_F(WinScreen, PlainModeCheersInSpanishThenOffersTheButtonsAfterFiveSeconds) {
    open("Plain");
    tw.step();
    EXPECT_EQ(tw.playedClips(), std::vector<std::string>{"Sonidos/win"});
    EXPECT_EQ(count("*** RequestInterstitial"), 1);
    EXPECT_EQ(text("TextWin"), "¡BIEN HECHO!");
    EXPECT_TRUE(tw.shown(under("Confetti")));
    EXPECT_FALSE(tw.shown(under("MenuExit")));

    // One step and 4.8 seconds stay short of the five; the further 0.3 below crosses them.
    tw.advance(4.8f);
    EXPECT_TRUE(tw.shown(under("TextWin")));
    EXPECT_FALSE(tw.shown(under("MenuExit")));

    tw.advance(0.3f);
    EXPECT_FALSE(tw.shown(under("TextWin")));
    EXPECT_TRUE(tw.shown(under("MenuExit")));
    EXPECT_EQ(text("MenuExit/Continue"), "Continuar");
    EXPECT_EQ(text("MenuExit/Exit"), "Salir");
    EXPECT_FALSE(tw.shown(under("ScoreLayer")));
}

TEST_F(WinScreen, TextsFollowTheLanguageCodeAndAnUnknownCodeKeepsTheSceneTexts) {
    struct Case {
        int code;
        const char *message, *continueLabel, *exitLabel;
    };
    // Code 7 has no texts, so those built into the scene stay, which are the English ones.
    const Case cases[] = {{1, "GOOD JOB!", "Continue", "Exit"},
                          {2, "¡BIEN HECHO!", "Continuar", "Salir"},
                          {3, "BEM FEITO!", "Continuar", "Sair"},
                          {7, "GOOD JOB!", "Continue", "Exit"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        app::GameHelper::IDIOMA = c.code;
        open("Plain");
        EXPECT_EQ(text("TextWin"), c.message);
        tw.advance(5.1f);
        EXPECT_EQ(text("MenuExit/Continue"), c.continueLabel);
        EXPECT_EQ(text("MenuExit/Exit"), c.exitLabel);
    }
}

// The message stands beside the play the scene names, wherever that is each time it shows.
TEST_F(WinScreen, TheMessageStandsBesideThePlayWhereverItIsWhenItShows) {
    tw.world().registerScene("Board", [](engine::World& world) {
        engine::Object& canvas = app::ui::canvas(world, "Canvas");
        engine::Object& board = app::ui::element(canvas, "Board", {-250, 0}, {700, 640});
        app::addWinLayer(world, {.content = {&board}});
    });
    open("Board");
    engine::Object& board = *tw.find("Canvas/Board");
    const engine::Rect& message = *tw.find(under("TextWin"))->rect();
    for (float x : {-250.f, 250.f}) {
        SCOPED_TRACE(x);
        // The board moves while the layer is off, so a position kept from the scene's build or
        // from the previous round would fail; it has to be worked out at each activation.
        layer->setActive(false);
        tw.step();
        board.rect()->anchoredPosition.x = x;
        layer->setActive(true);
        tw.advance(0.5f);
        const engine::Bounds m = message.worldBounds(), b = board.rect()->worldBounds();
        // Either side will do, as long as the message lies wholly to the right or wholly to the
        // left of the board.
        EXPECT_TRUE(m.min.x >= b.max.x || m.max.x <= b.min.x) << "beside the board";
        EXPECT_GE(m.min.x, 0);
        EXPECT_LE(m.max.x, 1280);
    }
}

TEST_F(WinScreen, WithoutTheWinTextTheOtherSoundPlaysAndNoMessageEverShows) {
    open("Lose");
    // Every frame is checked, so that a message flashing up for a single frame is caught as well.
    // The run goes past the five seconds, as the buttons at its end show.
    for (int frame = 0; frame < 310; ++frame) {
        ASSERT_FALSE(tw.shown(under("TextWin"))) << "frame " << frame;
        tw.step();
    }
    EXPECT_EQ(tw.playedClips(), std::vector<std::string>{"Sonidos/lose"});
    EXPECT_FALSE(tw.shown(under("Confetti")));
    EXPECT_TRUE(tw.shown(under("MenuExit")));
}

TEST_F(WinScreen, FirstScoredVisitFillsTheCpuNamesAndAZeroScoreEarnsNoPlace) {
    WinScript& win = open(kScoreScene);
    EXPECT_EQ(win.gameName, kScoreScene);
    EXPECT_EQ(count("CARGAR TABLA INICIAL"), 1);
    EXPECT_EQ(store().getInt("Game9_MathPrimeraVez", 1), 0);
    // This scene has no starting scores of its own, so none are stored and the rows below show 0.
    EXPECT_FALSE(store().hasKey("Game9_MathHScore0"));

    tw.advance(5.1f);
    ASSERT_TRUE(tw.shown(under("ScoreLayer")));
    EXPECT_EQ(text("TextWin"), "YOUR SCORE \n 0");
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(tw.text(row(i, "Name")), kCpuNames[i]);
        EXPECT_EQ(tw.text(row(i, "Score")), "0");
    }
    EXPECT_FALSE(tw.shown(under("DialogSaveScore")));
    EXPECT_FALSE(tw.shown(under("MenuExit")));

    // The buttons come about three seconds after the table: 5.1 + 2.7 = 7.8 is too early, and
    // another 0.4 passes 8.
    tw.advance(2.7f);
    EXPECT_FALSE(tw.shown(under("MenuExit")));
    tw.advance(0.4f);
    EXPECT_FALSE(tw.shown(under("TextWin")));
    EXPECT_TRUE(tw.shown(under("MenuExit")));
    EXPECT_TRUE(tw.shown(under("ScoreLayer")));
    EXPECT_FALSE(tw.shown(under("DialogSaveScore")));
}

TEST_F(WinScreen, AKnownIdentifierStartsWithItsOwnScores) {
    // The layer takes its identifier from the scene's name, so registering a scene under a known
    // name is enough to get that game's starting scores.
    tw.world().registerScene(
        "Game6_Brambor", [](engine::World& world) { app::addWinLayer(world, {.winScore = true}); });
    open("Game6_Brambor");
    tw.advance(5.1f);
    const std::array<const char*, 10> scores = {"150000", "100000", "50000", "10000", "5000",
                                                "4000",   "1000",   "500",   "100",   "50"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(tw.text(row(i, "Score")), scores[i]);
}

TEST_F(WinScreen, ATieRanksBelowTheStoredScoreAndSavingShiftsTheRowsDown) {
    storeRows({1200, 900, 900, 500, 400, 300, 200, 100, 50, 10});
    WinScript::SCORE = 900;
    WinScript& win = open(kScoreScene);
    EXPECT_EQ(count("CARGAR TABLA INICIAL"), 0);
    // The result is the index of the first stored score that is strictly lower. For 900 the two
    // equal rows are passed and 500 at index 3 gives way; 11 beats only the last row; 10 merely
    // ties with it, so there is no place and the result is -1.
    EXPECT_EQ(win.isHisghScore(900), 3);
    EXPECT_EQ(win.isHisghScore(11), 9);
    EXPECT_EQ(win.isHisghScore(10), -1);

    tw.advance(5.1f);
    EXPECT_EQ(text("TextWin"), "YOUR SCORE \n 900");
    ASSERT_TRUE(tw.shown(under("DialogSaveScore")));
    // The dialog counts places from 1, while scorePosition counts from 0.
    EXPECT_EQ(text("DialogSaveScore/Position"), "Position: 4");
    EXPECT_EQ(win.scorePosition, 3);
    EXPECT_FALSE(tw.shown(under("MenuExit")));

    tw.driver().type("Ana");
    ASSERT_TRUE(tw.click(under("DialogSaveScore/Save")));
    EXPECT_TRUE(tw.logged("dialogTxtNameInput Ana"));

    // Rows from index 3 on move down by one, and the last, J with 10, drops out.
    const std::array<int, 10> scores = {1200, 900, 900, 900, 500, 400, 300, 200, 100, 50};
    const std::array<const char*, 10> names = {"A", "B", "C", "Ana", "D", "E", "F", "G", "H", "I"};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(storedScore(i), scores[i]);
        EXPECT_EQ(storedName(i), names[i]);
        EXPECT_EQ(tw.text(row(i, "Name")), names[i]);
        EXPECT_EQ(tw.text(row(i, "Score")), std::to_string(scores[i]));
        auto* highlight = tw.find(under("ScoreLayer/Puntuaciones/Linea" + std::to_string(i + 1)))
                              ->get<engine::Animator>();
        // Only the row just saved has its animator running.
        EXPECT_EQ(highlight->enabled(), i == 3);
    }
    // Saving uses the score up, so showing the layer again cannot enter it twice.
    EXPECT_EQ(WinScript::SCORE, 0);
    EXPECT_FALSE(tw.shown(under("DialogSaveScore")));
    EXPECT_FALSE(tw.shown(under("TextWin")));
    EXPECT_TRUE(tw.shown(under("MenuExit")));
}

TEST_F(WinScreen, AnEmptyNameIsStoredAsPlayerAndReopeningWithoutANewScoreEarnsNoPlace) {
    // The CPU rows start at zero, so 50 takes the first place.
    WinScript::SCORE = 50;
    enterName("");
    ASSERT_TRUE(tw.click(under("DialogSaveScore/Save")));
    EXPECT_EQ(storedName(0), "Player");
    EXPECT_EQ(storedScore(0), 50);
    EXPECT_EQ(storedName(1), "Michael_CPU");
    EXPECT_EQ(storedName(9), "Mia_CPU");  // Ethan_CPU dropped off the end

    reopen();
    EXPECT_TRUE(tw.shown(under("TextWin")));
    EXPECT_FALSE(tw.shown(under("MenuExit")));
    tw.advance(5.1f);
    EXPECT_EQ(text("TextWin"), "YOUR SCORE \n 0");
    EXPECT_FALSE(tw.shown(under("DialogSaveScore")));
    tw.advance(3.0f);
    EXPECT_TRUE(tw.shown(under("MenuExit")));
}

TEST_F(WinScreen, ATypedNameIsKeptExactlyAsTypedAcrossARestart) {
    // Holds characters that a store or a formatter might treat specially: quotes, slash, percent,
    // semicolon and a letter of two bytes.
    const std::string name = "O'Brien/ñ%\"; --";
    WinScript::SCORE = 7;
    enterName(name);
    ASSERT_TRUE(tw.click(under("DialogSaveScore/Save")));
    EXPECT_EQ(storedName(0), name);
    EXPECT_EQ(tw.text(row(0, "Name")), name);

    tw.restart();
    EXPECT_EQ(storedName(0), name);
    EXPECT_EQ(storedScore(0), 7);
}

// A name is one row of the table: printable UTF-8 only, at most 16 characters, cut between them.
TEST_F(WinScreen, ATypedNameKeepsPrintableWholeCharactersUpToTheLimit) {
    const std::string enye = "\xC3\xB1", smile = "\xF0\x9F\x98\x80";
    // Fifteen characters but 30 bytes, so the cases built on it show that the limit counts
    // characters and not bytes.
    std::string fifteen;
    for (int i = 0; i < 15; ++i) fifteen += enye;
    struct Case {
        std::string typed, kept;
    };
    // Line breaks, tabs and control characters are dropped, as are broken or invalid UTF-8
    // sequences, while the text around them is kept. The literal is split after \x01 because the C
    // that follows would otherwise be read as part of the hexadecimal escape.
    const Case cases[] = {
        {"Ana\nBob", "AnaBob"},
        {"A\tB\x01"
         "C\x7F\r",
         "ABC"},
        {"Jos\xC3", "Jos"},
        {"\xFF\xFEZo\xC3\xA9\xED\xA0\x80", "Zo\xC3\xA9"},
        {"\xC2\x85L\xE2\x80\xAEia", "Lia"},
        {fifteen + enye + enye, fifteen + enye},
        {fifteen + smile + "x", fifteen + smile},
        {std::string(40000, 'W'), std::string(16, 'W')},
    };
    // The table is kept between rounds and a tie ranks below the stored score, so each round
    // scores one more than the last to land in row 0.
    int score = 100;
    for (const Case& c : cases) {
        // Cut to 64 bytes and escaped, so that a failure with the 40000-byte name or with control
        // characters still prints legibly.
        SCOPED_TRACE(engine::escapedText(c.typed.substr(0, 64)));
        WinScript::SCORE = ++score;
        enterName(c.typed);
        EXPECT_EQ(text("DialogSaveScore/NameInput/Text"), c.kept);
        ASSERT_TRUE(tw.click(under("DialogSaveScore/Save")));
        EXPECT_EQ(storedName(0), c.kept);
        EXPECT_EQ(tw.text(row(0, "Name")), c.kept);
    }
}

// What a damaged store holds is shown as a name would be typed.
TEST_F(WinScreen, AStoredNameIsShownCleanAndCut) {
    storeRows({90, 80, 70, 60, 50, 40, 30, 20, 10, 5});
    const std::string key = std::string(kScoreScene) + "HScoreName";
    // Written after storeRows(), which sets all ten names. The newline and the lone lead byte are
    // dropped, leaving Zo and 14 of the letters to make 16 characters.
    store().setString(key + "0", "Zo\n\xC3" + std::string(40000, 'e'));
    store().setString(key + "1", "\x1B[2J\xFF");
    open(kScoreScene);
    tw.advance(5.1f);
    EXPECT_EQ(tw.text(row(0, "Name")), "Zo" + std::string(14, 'e'));
    EXPECT_EQ(tw.text(row(1, "Name")), "[2J");
}

TEST_F(WinScreen, RemovingTheFirstTimeFlagBringsTheCpuRowsBack) {
    WinScript::SCORE = 50;
    enterName("Ana");
    ASSERT_TRUE(tw.click(under("DialogSaveScore/Save")));
    ASSERT_EQ(storedName(0), "Ana");

    // An absent flag counts as a first visit, so the next open() writes the whole table again and
    // Ana's row is lost.
    store().deleteKey("Game9_MathPrimeraVez");
    open(kScoreScene);
    // One line comes from the first visit inside enterName() and one from this open().
    EXPECT_EQ(count("CARGAR TABLA INICIAL"), 2);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(storedName(i), kCpuNames[i]);
}

TEST_F(WinScreen, ContinueShowsTheAdvertAndRestartsTheActivity) {
    open("Plain");
    tw.advance(5.1f);
    ASSERT_TRUE(tw.click(under("MenuExit/Continue")));
    EXPECT_EQ(count("*** ShowIntestitial"), 1);
    EXPECT_EQ(tw.world().activeScene(), "Plain");
    EXPECT_EQ(tw.find(kLayer), nullptr);  // a fresh scene: the layer is hidden again
}

TEST_F(WinScreen, ExitShowsTheAdvertAndLeavesForTheMenu) {
    open("Plain");
    tw.advance(5.1f);
    ASSERT_TRUE(tw.click(under("MenuExit/Exit")));
    EXPECT_EQ(count("*** ShowIntestitial"), 1);
    EXPECT_EQ(tw.world().activeScene(), "MainMenu");
}

TEST_F(WinScreen, EachButtonShowsItsSignBesideTheWord) {
    for (const char* scene : {"Plain", kScoreScene}) {
        SCOPED_TRACE(scene);
        open(scene);
        // The scored scene shows its buttons about three seconds later than the plain one. This
        // compares pointers, which works because the loop takes kScoreScene itself.
        tw.advance(scene == kScoreScene ? 8.1f : 5.1f);
        ASSERT_TRUE(tw.shown(under("MenuExit")));
        for (auto [button, picture] :
             {std::pair{"Continue", "Textures/UI/replay"}, std::pair{"Exit", "Textures/UI/home"}}) {
            SCOPED_TRACE(button);
            engine::Object* sign = tw.find(under("MenuExit/") + button + "/Sign");
            ASSERT_NE(sign, nullptr);
            auto* image = sign->get<engine::RawImage>();
            ASSERT_NE(image->texture, nullptr);  // the generated picture is there
            EXPECT_EQ(image->texture->path, picture);
            EXPECT_GT(image->texture->width, 0);
            engine::Bounds word =
                tw.find(under("MenuExit/") + button + "/Text")->rect()->worldBounds();
            engine::Bounds whole = tw.find(under("MenuExit/") + button)->rect()->worldBounds();
            engine::Bounds beside = sign->rect()->worldBounds();
            // The sign lies wholly to the left of the word, and both stay within the button.
            EXPECT_LE(beside.max.x, word.min.x);
            EXPECT_GE(beside.min.x, whole.min.x);
            EXPECT_LE(word.max.x, whole.max.x);
        }
    }
}

TEST_F(WinScreen, ResetSceneReloadsWithoutAnAdvert) {
    WinScript& win = open("Plain");
    win.resetScene();
    tw.step();
    EXPECT_EQ(count("*** ShowIntestitial"), 0);
    EXPECT_EQ(tw.world().activeScene(), "Plain");
    // The layer was active before the reset, so finding nothing here shows that the scene really
    // was built again.
    EXPECT_EQ(tw.find(kLayer), nullptr);
}

}  // namespace
