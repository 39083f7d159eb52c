/*
 * Plays the Game12_Patterns scene by dragging candidates onto the hole of a pattern, and checks
 * the level table, the candidates offered, the drops and the stored progress. The Patterns fixture
 * can store a level first, then seeds the generator and loads the scene; its helpers read hole and
 * answer from the game's own table and turn them into screen positions for a drag. A visit is four
 * levels long, and the level for the next visit is stored only after the fourth. The last suite
 * repeats a visit in several window shapes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "engine/animator.h"
#include "engine/random.h"
#include "engine/settings_store.h"
#include "engine/ui_graphics.h"
#include "games/drag/game12_patterns.h"
#include "tests/support/test_world.h"

namespace {

using engine::Vec2;
using games::Game12_Patterns;
using testing_support::TestWorld;
constexpr int kPlaces = Game12_Patterns::kPlaces;
constexpr int kCandidates = Game12_Patterns::kCandidates;

struct Patterns : ::testing::Test {
    // Takes options so that a derived fixture can choose the window size before the world is
    // built.
    explicit Patterns(const testing_support::TestWorldOptions& options = {}) : tw(options) {}
    TestWorld tw;
    Game12_Patterns* game = nullptr;

    // -100 means that the store is left alone, which keeps an earlier visit's level or a fresh
    // store. The level has to be stored before the load, as the game picks its first level from
    // it.
    void open(int storedLevel = -100, unsigned seed = 6) {
        if (storedLevel != -100) {
            tw.world().settings.setInt("GAME12_PATTERNS", storedLevel);
            tw.world().settings.save();
        }
        engine::Random::seed(seed);
        tw.load("Game12_Patterns");
        game = tw.world().findObjectOfType<Game12_Patterns>();
        ASSERT_NE(game, nullptr);
    }
    // -1 stands for a level never stored.
    int stored() { return tw.world().settings.getInt("GAME12_PATTERNS", -1); }

    // Entry 7 of a level's row is the place left empty, and the entry at that place is the value
    // missing from it: with 2 in entry 7, the answer is entry 2.
    int hole() { return game->pattern[game->LEVEL][7]; }
    int answer() { return game->pattern[game->LEVEL][hole()]; }
    // Finds which candidate carries a value. The value must be among the options, otherwise the
    // result is one past the last candidate.
    int candidateShowing(int value) {
        auto it = std::find(game->options.begin(), game->options.end(), value);
        return int(it - game->options.begin());
    }
    Vec2 candidateAt(int i) { return game->piezas_mov[i]->position().xy(); }
    Vec2 placeAt(int p) { return game->piezas_pattern[p]->position().xy(); }
    // LEVEL moves on with the drop itself, but the new pattern needs up to 2.1 s to appear, so the
    // wait comes before the next drag.
    void playLevel() {
        tw.drag(candidateAt(candidateShowing(answer())), placeAt(hole()));
        tw.advance(2.1f);
    }
};

TEST_F(Patterns, LevelsFollowTheFamilyCycleAndTheirAnswers) {
    open();
    constexpr std::array<int, 6> kCycle = {1, 2, 3, 4, 1, 5};
    constexpr std::array<int, Game12_Patterns::TOTAL_LEVELS> kAnswers = {
        1, 2, 3, 1, 4, 3, 2, 3, 1, 1, 1, 2, 0, 2, 0, 2, 2, 5,
        3, 0, 3, 1, 0, 1, 4, 1, 0, 1, 5, 3, 5, 1, 1, 1, 3, 3};
    for (int k = 0; k < Game12_Patterns::TOTAL_LEVELS; ++k) {
        SCOPED_TRACE("level " + std::to_string(k));
        const auto& row = game->pattern[k];
        // The families repeat every six levels: level 7 has remainder 1 and so family 2.
        EXPECT_EQ(row[6], kCycle[k % 6]);
        // The hole's index is checked first, because the next expectation uses it to read the row.
        ASSERT_GE(row[7], 0);
        ASSERT_LT(row[7], kPlaces);
        EXPECT_EQ(row[row[7]], kAnswers[k]);
    }
}

TEST_F(Patterns, TheCandidatesAreFourDifferentValuesWithTheAnswerAmongThem) {
    // The values 1, 2 and 3 are in each set. The fourth is 0 when the answer is below 4, as on
    // level 0, and the answer itself when it is 4 or 5, as on levels 24, 28 and 17.
    const struct {
        int level;
        std::set<int> values;
    } kCases[] = {{28, {5, 1, 2, 3}}, {0, {0, 1, 2, 3}}, {17, {5, 1, 2, 3}}, {24, {4, 1, 2, 3}}};
    for (const auto& c : kCases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        TestWorld fresh;
        fresh.world().settings.setInt("GAME12_PATTERNS", c.level);
        fresh.load("Game12_Patterns");
        auto* g = fresh.world().findObjectOfType<Game12_Patterns>();
        ASSERT_EQ(g->LEVEL, c.level);
        // As a set the order does not matter, and a repeated value would leave it too small to
        // match.
        EXPECT_EQ(std::set<int>(g->options.begin(), g->options.end()), c.values);
        for (int i = 0; i < kCandidates; ++i) {
            EXPECT_TRUE(g->piezas_mov[i]->activeSelf());
            // Remainders 0 and 4 are the places of family 1 in the cycle, which uses the dice
            // pictures; the other levels take the second texture list.
            const auto& family = c.level % 6 == 0 || c.level % 6 == 4 ? g->arrayTexturasDados
                                                                      : g->arrayTexturasPegatinas;
            EXPECT_EQ(g->piezas_mov[i]->get<engine::RawImage>()->texture, family[g->options[i]]);
        }
    }
}

TEST_F(Patterns, TheHoleIsDarkAndTheRightCandidateFillsIt) {
    open(0);  // dice: only the hole shows its plate
    const int h = hole();
    for (int p = 0; p < kPlaces; ++p) {
        EXPECT_EQ(game->piezas_pattern[p]->activeSelf(), p != h);
        EXPECT_EQ(game->piezas_fondo[p]->activeSelf(), p == h);
        EXPECT_EQ(game->posicionesCorrectas[p], p != h);
    }
    EXPECT_NEAR(game->piezas_fondo[h]->get<engine::RawImage>()->color.r, 23 / 255.f, 1e-4f);

    const int right = candidateShowing(answer());
    // The square reaches about 100 units from its centre, so 99 to the right and 99 down still
    // lands inside.
    tw.drag(candidateAt(right), placeAt(h) + Vec2{99, -99});  // a corner of the square
    EXPECT_TRUE(tw.played("Sonidos/Drag/touch"));
    EXPECT_TRUE(tw.played("Sonidos/Drag/acierto"));
    EXPECT_FALSE(game->piezas_mov[right]->activeSelf());
    EXPECT_TRUE(game->piezas_pattern[h]->activeSelf());
    EXPECT_FALSE(game->piezas_fondo[h]->activeSelf());
    // The dark tint is taken off the plate when the hole is filled, so the plate is clean when a
    // later level shows it.
    EXPECT_EQ(game->piezas_fondo[h]->get<engine::RawImage>()->color.r, 1.0f);
    EXPECT_EQ(tw.timesPlayed("Sonidos/Drag/win_ini"), 1);
    EXPECT_TRUE(game->animatorStars[0]->enabled());
    EXPECT_EQ(game->LEVEL, 1);

    tw.advance(2.1f);  // level 1, objects: every plate shows, the hole's dark again
    for (int p = 0; p < kPlaces; ++p) EXPECT_TRUE(game->piezas_fondo[p]->activeSelf());
    EXPECT_NEAR(game->piezas_fondo[hole()]->get<engine::RawImage>()->color.r, 23 / 255.f, 1e-4f);
}

TEST_F(Patterns, WrongValuesAndFilledPlacesSendTheCandidateBack) {
    open(0);
    const int right = candidateShowing(answer());
    // The options all differ, so the neighbour of the right candidate is certain to be wrong.
    const int wrong = (right + 1) % kCandidates;
    const Vec2 rightStart = candidateAt(right), wrongStart = candidateAt(wrong);

    tw.drag(wrongStart, placeAt(hole()));
    EXPECT_EQ(tw.timesPlayed("Sonidos/Drag/fallo"), 1);
    EXPECT_EQ(candidateAt(wrong), wrongStart);

    // Even the right value is refused on a place that is already filled.
    const int filled = (hole() + 1) % kPlaces;
    tw.drag(rightStart, placeAt(filled));
    EXPECT_EQ(tw.timesPlayed("Sonidos/Drag/fallo"), 2);
    EXPECT_EQ(candidateAt(right), rightStart);

    // One unit past the edge hits no place at all: the candidate goes back, but the count of wrong
    // sounds stays at 2.
    tw.drag(rightStart, placeAt(hole()) + Vec2{0, -101});  // just off the square
    EXPECT_EQ(tw.timesPlayed("Sonidos/Drag/fallo"), 2);
    EXPECT_EQ(candidateAt(right), rightStart);
    EXPECT_FALSE(tw.played("Sonidos/Drag/acierto"));
    EXPECT_FALSE(game->posicionesCorrectas[hole()]);
}

TEST_F(Patterns, AFreshVisitPlaysLevelsZeroToThreeStoresFourAndTheNextStartsThere) {
    open();
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(game->LEVEL, level);
        playLevel();
        if (level < 3) {
            EXPECT_EQ(stored(), -1);  // nothing stored before the fourth level
        }
    }
    EXPECT_EQ(stored(), 4);
    EXPECT_EQ(tw.timesPlayed("Sonidos/Drag/win_ini"), 5);  // the fourth level's twice
    tw.advance(1);
    EXPECT_TRUE(game->WinLayer->activeSelf());

    // After the restart nothing is stored by open(), so level 4 can come only from the first
    // visit.
    tw.restart();
    open();
    EXPECT_EQ(game->LEVEL, 4);
}

TEST_F(Patterns, AVisitFromLevelThirtyFourWrapsToZeroAndStoresTwo) {
    open(34);
    // The table has 36 levels, so four levels from 34 run 34, 35, 0, 1 and leave 2 for the next
    // visit.
    for (int level : {34, 35, 0, 1}) {
        EXPECT_EQ(game->LEVEL, level);
        playLevel();
    }
    EXPECT_EQ(stored(), 2);
}

TEST_F(Patterns, LeavingAfterTwoLevelsStartsAgainAtTheStoredLevel) {
    open(10);
    playLevel();
    playLevel();
    EXPECT_EQ(game->LEVEL, 12);
    ASSERT_TRUE(tw.click("Canvas/Exit"));
    tw.advance(1);
    // Two finished levels are not a full visit, so the stored 10 stays although LEVEL had reached
    // 12.
    EXPECT_EQ(stored(), 10);
    tw.load("Game12_Patterns");
    // Loading replaces the scene's objects, so the game has to be looked up again.
    game = tw.world().findObjectOfType<Game12_Patterns>();
    EXPECT_EQ(game->LEVEL, 10);
}

TEST_F(Patterns, AStoredLevelOffTheTableStartsAtZero) {
    // 36 is the first number past the table, and negative numbers fall before it.
    for (int bad : {36, 99, -1, -40}) {
        SCOPED_TRACE(bad);
        TestWorld fresh;
        fresh.world().settings.setInt("GAME12_PATTERNS", bad);
        fresh.load("Game12_Patterns");
        EXPECT_EQ(fresh.world().findObjectOfType<Game12_Patterns>()->LEVEL, 0);
    }
}

// On every window shape, a right drop lands in the hole's square only: no other place's square
// reaches it.
struct PatternsOnScreen : Patterns, ::testing::WithParamInterface<Vec2> {
    // GetParam() is static, so it can be read here before the parameter base has been constructed.
    PatternsOnScreen() : Patterns({.screenSize = GetParam()}) {}
};

TEST_P(PatternsOnScreen, AVisitPlaysThroughWithoutAWrongSound) {
    open();
    for (int level = 0; level < 4; ++level) playLevel();
    // A drop that touched a neighbouring filled place would sound as wrong, so silence shows that
    // the squares stay apart.
    EXPECT_FALSE(tw.played("Sonidos/Drag/fallo"));
    EXPECT_EQ(tw.timesPlayed("Sonidos/Drag/acierto"), 4);
    tw.advance(1);
    EXPECT_TRUE(game->WinLayer->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Windows, PatternsOnScreen,
                         ::testing::Values(Vec2{1280, 720}, Vec2{1024, 768}, Vec2{720, 1280},
                                           Vec2{768, 1024}));

}  // namespace
