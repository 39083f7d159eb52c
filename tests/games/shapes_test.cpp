/*
 * Drives the shapes game with simulated taps and frames, then compares pictures, star animators,
 * sounds and counters with what a player should get. The fixture seeds the random numbers, loads
 * the scene and steps one frame, so a test body starts with a question on the table. answer() taps
 * the right card and notes the time, and at() steps frames until a given time after that tap, so
 * answer() has to come first. The scene and layout tests at the end work without the fixture and
 * cover leaving in the middle of an answer and the placing of the parts on screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/exit.h"
#include "engine/animator.h"
#include "engine/random.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "games/cards/game5_shapes.h"
#include "tests/support/screen_shapes.h"
#include "tests/support/test_world.h"

namespace {

using games::Game5_Shapes;
using testing_support::TestWorld;

constexpr const char* kAcierto = "Sonidos/Game5_Shapes/acierto";
constexpr const char* kFallo = "Sonidos/Game5_Shapes/fallo";
constexpr const char* kEstrella = "Sonidos/Game5_Shapes/estrella";
constexpr int kCards = Game5_Shapes::kCards;

struct ShapesGame : ::testing::Test {
    TestWorld tw;
    Game5_Shapes* game = nullptr;
    double mark = 0;

    void SetUp() override {
        // Seeded once, before the first load. load() does not seed again, so a test that loads the
        // scene several times goes on with new deals.
        engine::Random::seed(5);
        load();
    }
    void load() {
        tw.load("Game5_Shapes");
        // Fetched anew on each load, because the object belongs to the scene just loaded; tests
        // read the game through this pointer and must not keep a copy across load().
        game = tw.world().findObjectOfType<Game5_Shapes>();
        ASSERT_NE(game, nullptr);
        tw.step();  // the first question is dealt on the next frame
    }

    static std::string card(int k) { return "Canvas/Cartas/Carta" + std::to_string(k); }
    std::string shownOn(int k) const {
        // A card without a picture gives an empty path, so a test reports a failed comparison
        // instead of reading through a null texture.
        auto& texture = game->cartes[k]->texture;
        return texture ? texture->path : "";
    }
    // The next card, wrapping at the end: with five cards and card 4 right, (4 + 1) % 5 gives card
    // 0.
    int wrongCard() const { return (game->cartaSelected + 1) % kCards; }
    void tap(int k) { ASSERT_TRUE(tw.click(card(k))); }
    // Taps the right card; the timeline's clock starts there.
    void answer() {
        tap(game->cartaSelected);
        // at() counts from this moment, so its times must rise between two answers; a time already
        // reached steps no frame. Its slack of 1e-4 s keeps rounding in the summed frame times
        // from costing one frame more.
        mark = tw.world().time.time;
    }
    // Runs frames until `seconds` have passed since the last right answer.
    void at(double seconds) {
        while (tw.world().time.time - mark < seconds - 1e-4) tw.step();
    }
    int starsLit() const {
        int lit = 0;
        for (auto* star : game->animatorStars) lit += star->enabled();
        return lit;
    }
    void expectQuestionOpen() {
        std::set<std::string> shapes;
        for (int k = 0; k < kCards; ++k) {
            EXPECT_TRUE(shownOn(k).starts_with("Textures/Game5_Shapes/0")) << shownOn(k);
            EXPECT_NE(game->cartes[k]->texture, nullptr) << "card " << k << " has no picture";
            shapes.insert(shownOn(k));
        }
        // The set drops repeated paths, so only five different pictures give five entries.
        EXPECT_EQ(shapes.size(), 5u) << "the five cards repeat a shape";
        // Asserted before the index is used below: a failure leaves the helper before it can read
        // outside cartes.
        ASSERT_GE(game->cartaSelected, 0);
        ASSERT_LT(game->cartaSelected, kCards);
        // The silhouette is the right card's own texture drawn in opaque black, so texture and
        // colour are checked separately.
        EXPECT_EQ(game->cartaSeleccionada->texture, game->cartes[game->cartaSelected]->texture);
        EXPECT_EQ(game->cartaSeleccionada->color, (engine::Color{0, 0, 0, 1}));
        EXPECT_FALSE(game->animatorCartaSelected->enabled());
        EXPECT_FALSE(game->_STOP_GAME);
    }
};

TEST_F(ShapesGame, EveryQuestionShowsFiveDifferentShapesAndTheSilhouetteOfOne) {
    std::set<std::string> seen;
    for (int visit = 0; visit < 3; ++visit) {
        // SetUp has loaded the first visit. The later ones need a fresh scene, since the game
        // stays stopped after its last right answer.
        if (visit > 0) load();
        for (int question = 0; question < game->ACIERTOS_WIN; ++question) {
            SCOPED_TRACE("visit " + std::to_string(visit) + " question " +
                         std::to_string(question));
            expectQuestionOpen();
            for (int k = 0; k < kCards; ++k) seen.insert(shownOn(k));
            answer();
            at(2.0);
        }
    }
    // Every question draws from all thirty shapes, so shapes come back across questions.
    EXPECT_GT(seen.size(), 20u);
    // 3 visits of 6 questions with 5 cards show 90 pictures; fewer than 90 different ones means
    // that some came back.
    EXPECT_LT(seen.size(), 3u * 6 * 5);
}

TEST_F(ShapesGame, WrongTapsOnlySoundAndTheQuestionStaysOpen) {
    std::vector<std::string> dealt;
    for (int k = 0; k < kCards; ++k) dealt.push_back(shownOn(k));
    const int right = game->cartaSelected;
    for (int i = 0; i < 7; ++i) {
        // Four of the five cards are wrong, so seven rounds make 28 misses, and none of them may
        // lock the question.
        for (int k = 0; k < kCards; ++k)
            if (k != right) tap(k);
        tw.advance(0.5f);
    }
    EXPECT_EQ(tw.timesPlayed(kFallo), 7 * 4);
    // Comparing the whole list also shows that no other clip was played between the misses.
    EXPECT_EQ(tw.playedClips(), std::vector<std::string>(7 * 4, kFallo));
    EXPECT_EQ(game->ACIERTOS, 0);
    EXPECT_EQ(starsLit(), 0);
    EXPECT_EQ(game->cartaSelected, right);
    for (int k = 0; k < kCards; ++k) EXPECT_EQ(shownOn(k), dealt[k]);
    expectQuestionOpen();

    answer();
    EXPECT_EQ(game->ACIERTOS, 1);
    EXPECT_EQ(tw.timesPlayed(kAcierto), 1);
}

TEST_F(ShapesGame, TapsInTheTwoSecondsAfterARightAnswerAreIgnored) {
    const int right = game->cartaSelected;
    answer();
    EXPECT_TRUE(game->_STOP_GAME);
    EXPECT_TRUE(game->animatorCartaSelected->enabled());
    for (double t : {0.1, 1.0, 1.9}) {
        at(t);
        tap(right);
        // Two places on is another card than the right one: with card 4 right it is (4 + 2) % 5 =
        // 1. Both kinds of tap are tried, so neither sound count may move.
        tap((right + 2) % kCards);
    }
    EXPECT_EQ(tw.timesPlayed(kAcierto), 1);
    EXPECT_EQ(tw.timesPlayed(kFallo), 0);
    EXPECT_EQ(game->ACIERTOS, 1);

    at(2.0);
    expectQuestionOpen();
    // A wrong tap that sounds again proves that input is open, beyond the fields having been
    // reset.
    tap(wrongCard());
    EXPECT_EQ(tw.timesPlayed(kFallo), 1);
    answer();
    EXPECT_EQ(game->ACIERTOS, 2);
}

TEST_F(ShapesGame, EachRightAnswerLightsItsStarAt0_4AndTheSixthOpensTheWinScreenAt2_0) {
    ASSERT_EQ(game->animatorStars.size(), 6u);
    ASSERT_NE(game->WinLayer, nullptr);
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE("answer " + std::to_string(n));
        answer();
        EXPECT_EQ(tw.timesPlayed(kAcierto), n);
        // Brackets the moment the star lights: for the first answer 0 stars are lit at 0.37 s and
        // 1 at 0.4 s. The star's sound follows later, between 0.4 and 0.6 s.
        at(0.37);
        EXPECT_EQ(starsLit(), n - 1);
        at(0.4);
        EXPECT_EQ(starsLit(), n);
        EXPECT_TRUE(game->animatorStars[n - 1]->enabled());
        EXPECT_EQ(tw.timesPlayed(kEstrella), n - 1);
        at(0.6);
        EXPECT_EQ(tw.timesPlayed(kEstrella), n);
        at(1.97);
        EXPECT_FALSE(game->WinLayer->activeSelf());
        EXPECT_TRUE(game->_STOP_GAME);
        at(2.0);
        // After answers 1 to 5 the flag is cleared for the next question; after the sixth it stays
        // set.
        EXPECT_EQ(game->_STOP_GAME, n == 6);
    }
    EXPECT_TRUE(game->WinLayer->activeSelf());
    EXPECT_EQ(game->ACIERTOS, 6);

    // The game stays stopped under the win screen.
    tw.advance(1);
    // Calls the handler directly, so the game itself has to refuse the input, whatever the win
    // screen covers.
    for (int k = 0; k < kCards; ++k) game->clickCarta(k);
    EXPECT_EQ(tw.timesPlayed(kAcierto), 6);
    EXPECT_EQ(tw.timesPlayed(kFallo), 0);
}

TEST_F(ShapesGame, PicturesSevenAndTwelveComeFromTheFiles07And012) {
    const std::filesystem::path folder = tw.world().resources.assetsDir() / "Textures/Game5_Shapes";
    std::set<int> wanted = {7, 12};
    for (int question = 0; question < 60 && !wanted.empty(); ++question) {
        // A visit has six questions, so the scene is loaded again before questions 6, 12 and so
        // on; 60 questions make ten visits at most.
        if (question % 6 == 0 && question > 0) load();
        for (int k = 0; k < kCards; ++k) {
            const int n = game->arrayTotalCartes[k];
            // erase() returns how many entries it removed, so a number that is not wanted, or was
            // checked before, is skipped.
            if (!wanted.erase(n)) continue;
            const std::string file = n == 7 ? "07" : "012";
            EXPECT_EQ(shownOn(k), "Textures/Game5_Shapes/" + file);
            EXPECT_NE(game->cartes[k]->texture, nullptr);
            EXPECT_TRUE(std::filesystem::exists(folder / (file + ".png")));
        }
        answer();
        at(2.0);
    }
    EXPECT_TRUE(wanted.empty()) << "pictures 7 and 12 were never dealt";
}

TEST(ShapesScene, TheExitButtonAndTheBackKeyLeaveForTheMenuEvenUnderARightAnswer) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "Back key" : "exit button");
        TestWorld tw;
        tw.load("Game5_Shapes");
        tw.step();
        auto* game = tw.world().findObjectOfType<Game5_Shapes>();
        // Answered first, so that the star and its sound are still to come when the scene is left.
        ASSERT_TRUE(tw.click("Canvas/Cartas/Carta" + std::to_string(game->cartaSelected)));
        if (backKey)
            tw.driver().pressKey(engine::Key::Back);
        else
            ASSERT_TRUE(tw.click("Canvas/Exit"));
        tw.step();
        EXPECT_EQ(tw.world().activeScene(), "MainMenu");
        tw.advance(3);  // the routines of the right answer ended with their scene
        EXPECT_EQ(tw.world().activeScene(), "MainMenu");
        EXPECT_FALSE(tw.played(kEstrella));
    }
}

void expectLaidOut(TestWorld& tw, engine::Vec2 screen) {
    std::vector<std::string> parts = {"Canvas/Silueta"};
    for (int k = 0; k < kCards; ++k) parts.push_back("Canvas/Cartas/Carta" + std::to_string(k));
    for (int i = 1; i <= 6; ++i) parts.push_back("Canvas/Estrellas/Estrella" + std::to_string(i));
    testing_support::expectOnScreen(tw, screen, parts);
    testing_support::expectApart(tw, parts);
    // Index 0 is the silhouette, so index 1 is the first card.
    const engine::Bounds card = tw.find(parts[1])->rect()->worldBounds();
    // The limit follows the shorter side: on 1280 by 720 a card must be higher than 720 / 7, about
    // 103 pixels.
    EXPECT_GT(card.max.y - card.min.y, std::min(screen.x, screen.y) / 7) << "cards are tiny";
}

TEST(ShapesLayout, EverythingFitsApartAndClearOfTheExitButtonAlsoAfterTurning) {
    testing_support::checkEveryScreenShape("Game5_Shapes", expectLaidOut);
}

}  // namespace
