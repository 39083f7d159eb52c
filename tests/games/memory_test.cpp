/*
 * Plays the memory card game through taps and single frames, and checks the deal, the timeline of
 * a match and a mismatch, the win screen and the card layout. Tests read the pairs from
 * arrayParelles, so they can choose a match or a mismatch at will. pick() turns two cards and
 * restarts the clock that at() measures from, so the times given to at() belong to the latest pair
 * and must rise.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/animator.h"
#include "engine/random.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "games/cards/game2_memory.h"
#include "tests/support/screen_shapes.h"
#include "tests/support/test_world.h"

namespace {

using games::Game2_Memory;
using testing_support::TestWorld;

constexpr const char* kTouch = "Sonidos/Game2_Memory/touch";
constexpr const char* kAcierto = "Sonidos/Game2_Memory/acierto";
constexpr const char* kFallo = "Sonidos/Game2_Memory/fallo";

struct MemoryGame : ::testing::Test {
    TestWorld tw;
    Game2_Memory* game = nullptr;
    // World time at the second tap of the latest pair. at() stops 1e-4 s short of its target, so
    // that rounding in the summed frame times does not cost an extra frame.
    double mark = 0;

    void SetUp() override {
        // Seeded once per test, not in load(), so loading again within a test goes on to a new
        // deal.
        engine::Random::seed(7);
        load();
        ASSERT_NE(game, nullptr);
    }

    // Cards are indexed from 0 but named from 1: path(0) ends in "Card1".
    static std::string path(int k) { return "Canvas/Cards/Card" + std::to_string(k + 1); }
    void load() {
        tw.load("Game2_Memory");
        // Loading replaces the scene, so the earlier pointer must not be kept.
        game = tw.world().findObjectOfType<Game2_Memory>();
    }
    // Taps card k (0 to 11).
    void tap(int k) { ASSERT_TRUE(tw.click(path(k))); }
    // Turns two cards; the timeline's clock starts at the second tap.
    void pick(int first, int second) {
        tap(first);
        tap(second);
        mark = tw.world().time.time;
    }
    // Runs frames until `seconds` have passed since the second card of the pair.
    void at(double seconds) {
        while (tw.world().time.time - mark < seconds - 1e-4) tw.step();
    }

    // The two cards of each pair, read from the deal.
    std::pair<int, int> pairCards(int pair) const {
        // Collects the cards in index order, so the first is the lower one. at() throws if the
        // deal holds fewer than two cards of the pair, where [] would read past the end.
        std::vector<int> cards;
        for (int k = 0; k < Game2_Memory::kCards; ++k)
            if (game->arrayParelles[k] == pair) cards.push_back(k);
        return {cards.at(0), cards.at(1)};
    }
    std::string faceState(int k) {
        return tw.find(path(k) + "/Carta")->get<engine::Animator>()->state();
    }
    // An empty state means the cover has not been animated since the deal, which the tests use as
    // "never turned".
    std::string coverState(int k) {
        return tw.find(path(k) + "/Tapa")->get<engine::Animator>()->state();
    }
    bool tappable(int k) { return tw.find(path(k))->get<engine::Button>()->interactable; }
};

TEST_F(MemoryGame, DealsSixDistinctPicturesEachOnTwoFaceDownCards) {
    std::map<std::string, int> cardsPerPicture;
    for (int k = 0; k < Game2_Memory::kCards; ++k) {
        auto* face = tw.find(path(k) + "/Carta")->get<engine::RawImage>();
        ASSERT_NE(face->texture, nullptr);
        // Pictures are told apart by texture path, so two cards match when they show the same
        // file.
        ++cardsPerPicture[face->texture->path];
        EXPECT_FALSE(face->isActiveAndEnabled()) << "face " << k << " shows before it is turned";
        EXPECT_TRUE(tw.find(path(k) + "/Tapa")->get<engine::RawImage>()->isActiveAndEnabled());
    }
    ASSERT_EQ(cardsPerPicture.size(), 6u);
    for (const auto& [picture, cards] : cardsPerPicture) {
        EXPECT_EQ(cards, 2) << picture;
        EXPECT_TRUE(picture.starts_with("Textures/Game2_Memory/0")) << picture;
    }

    // Each deal draws its six from all nine pictures.
    std::set<std::string> seen;
    // One deal shows six pictures, so it takes several to see all nine. The deal made in SetUp is
    // not counted.
    for (int deal = 0; deal < 4; ++deal) {
        load();
        for (int k = 0; k < Game2_Memory::kCards; ++k)
            seen.insert(tw.find(path(k) + "/Carta")->get<engine::RawImage>()->texture->path);
    }
    EXPECT_EQ(seen.size(), 9u);
}

TEST_F(MemoryGame, TappingTheSameCardTwiceTurnsItOnce) {
    tap(4);
    EXPECT_EQ(coverState(4), "AbrirTapa");
    EXPECT_EQ(faceState(4), "AbrirCarta");
    tap(4);
    EXPECT_EQ(tw.timesPlayed(kTouch), 1);
    EXPECT_EQ(game->numTouch, 1);
    EXPECT_FALSE(game->STOP_GAME);
}

TEST_F(MemoryGame, ThirdCardDuringAnEvaluationIsIgnoredSilently) {
    for (bool match : {true, false}) {
        SCOPED_TRACE(match ? "match" : "mismatch");
        load();
        // The third card d belongs to pair 1 and is untouched in both runs, whether a is turned
        // with b or with c.
        auto [a, b] = pairCards(0);
        auto [c, d] = pairCards(1);
        // Compared as a difference, because touches from the first run may still be in the count.
        int before = tw.timesPlayed(kTouch);
        pick(a, match ? b : c);
        tap(d);
        EXPECT_EQ(tw.timesPlayed(kTouch), before + 2);
        EXPECT_EQ(coverState(d), "");
        // The card's button stays enabled, so it is the game that ignores the tap and not the
        // button.
        EXPECT_TRUE(tappable(d));
    }
}

TEST_F(MemoryGame, MismatchShakesClosesAt1_2AndAcceptsTapsFrom1_7) {
    auto [a, b] = pairCards(0);
    int c = pairCards(1).first;
    pick(a, c);

    // Each moment is checked shortly before and then at its time: 0.57 and 0.6 s for the error,
    // 1.17 and 1.2 s for the closing.
    at(0.57);
    EXPECT_EQ(tw.timesPlayed(kFallo), 0);
    at(0.6);
    ASSERT_EQ(tw.timesPlayed(kFallo), 1);
    // The error sound is the last one played at this point, so back() is its entry.
    EXPECT_FLOAT_EQ(tw.world().audio.played().back().volume, 0.5f);
    EXPECT_EQ(faceState(a), "FalloCarta");
    EXPECT_EQ(faceState(c), "FalloCarta");

    at(1.17);
    EXPECT_FALSE(tappable(a));
    EXPECT_EQ(coverState(a), "AbrirTapa");
    at(1.2);
    for (int k : {a, c}) {
        EXPECT_EQ(coverState(k), "CerrarTapa");
        EXPECT_EQ(faceState(k), "CerrarCarta");
        EXPECT_TRUE(tappable(k));
    }

    at(1.25);
    tap(b);  // the buttons work again, but the game still waits
    EXPECT_EQ(tw.timesPlayed(kTouch), 2);
    EXPECT_EQ(coverState(b), "");

    at(1.7);
    EXPECT_FALSE(game->STOP_GAME);
    // Card a was part of the mismatch, so this also shows that a closed card can be turned again.
    // numTouch is back to 1, counting from a fresh pair.
    tap(a);
    EXPECT_EQ(tw.timesPlayed(kTouch), 3);
    EXPECT_EQ(coverState(a), "AbrirTapa");
    EXPECT_EQ(game->numTouch, 1);
}

TEST_F(MemoryGame, SixthMatchCheersAt0_8AndOpensTheWinLayerAt1_0) {
    ASSERT_NE(game->WinLayer, nullptr);
    for (int pair = 0; pair < 5; ++pair) {
        auto [a, b] = pairCards(pair);
        pick(a, b);
        // Each pair has to finish before the next is picked, since taps during an evaluation are
        // ignored.
        at(1.0);
    }
    EXPECT_EQ(tw.timesPlayed(kAcierto), 5);
    EXPECT_FALSE(game->WinLayer->activeSelf());

    auto [a, b] = pairCards(5);
    pick(a, b);
    at(0.77);
    EXPECT_EQ(tw.timesPlayed(kAcierto), 5);
    at(0.8);
    EXPECT_EQ(tw.timesPlayed(kAcierto), 6);
    EXPECT_EQ(faceState(a), "AciertoCarta");
    EXPECT_EQ(faceState(b), "AciertoCarta");
    // The cheer and the win screen are separate steps, so the layer must still be hidden between
    // 0.8 and 1.0 s.
    at(0.97);
    EXPECT_FALSE(game->WinLayer->activeSelf());
    at(1.0);
    EXPECT_TRUE(game->WinLayer->activeSelf());
    EXPECT_EQ(game->ACIERTOS, 6);
    for (int k = 0; k < Game2_Memory::kCards; ++k) EXPECT_FALSE(tappable(k)) << k;
}

TEST_F(MemoryGame, ContinueOnTheWinScreenDealsANewGame) {
    for (int pair = 0; pair < Game2_Memory::kPairs; ++pair) {
        auto [a, b] = pairCards(pair);
        pick(a, b);
        at(1.0);
    }
    // A copy, because the game object that owns the deal is replaced by Continue.
    std::vector<int> finished = game->arrayParelles;
    tw.advance(5.1f);
    ASSERT_TRUE(tw.click("WinCanvas/WinLayer/MenuExit/Continue"));
    tw.step();

    // The old pointer belongs to the scene that Continue replaced, so the new game has to be
    // looked up.
    game = tw.world().findObjectOfType<Game2_Memory>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->ACIERTOS, 0);
    EXPECT_FALSE(game->WinLayer->activeSelf());
    EXPECT_NE(game->arrayParelles, finished);
    for (int k = 0; k < Game2_Memory::kCards; ++k) {
        EXPECT_TRUE(tappable(k)) << k;
        EXPECT_EQ(coverState(k), "") << k;
    }
}

// Runs as a callback for one screen size at a time. The height limit grows with the screen: at a
// height of 720 a card must be taller than 90.
void expectCardsFit(TestWorld& tw, engine::Vec2 screen) {
    std::vector<std::string> cards;
    for (int k = 1; k <= Game2_Memory::kCards; ++k)
        cards.push_back("Canvas/Cards/Card" + std::to_string(k));
    testing_support::expectOnScreen(tw, screen, cards);
    testing_support::expectApart(tw, cards);
    for (const std::string& card : cards) {
        engine::Bounds b = tw.find(card)->rect()->worldBounds();
        EXPECT_GT(b.max.y - b.min.y, screen.y / 8) << card << " is tiny";
    }
}

TEST(MemoryLayout, CardsFitTheScreenApartAndClearOfTheExitButtonAlsoAfterTurning) {
    testing_support::checkEveryScreenShape("Game2_Memory", expectCardsFit);
}

}  // namespace
