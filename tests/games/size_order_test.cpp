/*
 * Plays the size-ordering game by dragging copies from a row onto the targets of the same scale.
 * The fixture looks up copies and targets by scale, because their places change from set to set;
 * open() has to run before the other helpers, which read the game object it finds. playSet() fills
 * one set, and a wait of 2.1 s brings the next, until the fourth set leads to the win screen. The
 * parameterised fixture repeats the whole game at four window sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/random.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "games/drag/game11_size_order.h"
#include "tests/support/test_world.h"

namespace {

using engine::Vec2;
using games::Game11_SizeOrder;
using testing_support::TestWorld;
constexpr int kSizes = Game11_SizeOrder::kSizes;

struct SizeOrder : ::testing::Test {
    // The options pass through so that the derived fixture can choose a screen size; the default
    // lets plain tests build the fixture without arguments.
    explicit SizeOrder(const testing_support::TestWorldOptions& options = {}) : tw(options) {}
    TestWorld tw;
    Game11_SizeOrder* game = nullptr;

    void open(unsigned seed = 4) {
        engine::Random::seed(seed);
        tw.load("Game11_SizeOrder");
        game = tw.world().findObjectOfType<Game11_SizeOrder>();
        ASSERT_NE(game, nullptr);
    }

    // Compares floats exactly, so callers must pass one of the very values held in arraySize. A
    // scale that is not there gives arraySize.size(), which is no valid index.
    int copyOf(float scale) {
        auto it = std::find(game->arraySize.begin(), game->arraySize.end(), scale);
        return int(it - game->arraySize.begin());
    }
    // piezas is the layout of the current set, so an index must not be kept once a new set is
    // dealt. -1 means that no target has this scale and must not be used as an index.
    int targetOf(float scale) {
        for (int t = 0; t < kSizes; ++t)
            if (game->piezas[t]->localScale.x == scale) return t;
        return -1;
    }
    Vec2 copyAt(int i) { return game->piezas_mov[i]->position().xy(); }
    Vec2 targetAt(float scale) { return game->piezas[targetOf(scale)]->position().xy(); }
    engine::Color targetColor(float scale) {
        return game->piezas[targetOf(scale)]->get<engine::RawImage>()->color;
    }
    // Reads both positions at the moment of the drag, so it works in any order of the row; offset
    // moves the drop point away from the target's centre.
    void place(float scale, Vec2 offset = {}) {
        tw.drag(copyAt(copyOf(scale)), targetAt(scale) + offset);
    }
    void playSet() {
        for (float s : {0.5f, 0.75f, 1.0f, 1.25f, 1.35f}) place(s);
    }
};

TEST_F(SizeOrder, TheRowStartsTenPixelsInWithTouchingCopiesInANewOrderEverySet) {
    open();
    std::vector<std::vector<float>> orders;
    for (int set = 1; set <= 3; ++set) {
        SCOPED_TRACE("set " + std::to_string(set));
        // The edge where the next copy should begin. A copy begins at its centre minus half its
        // scaled width: rects 100 wide at scales 0.5 and 1.25 would begin at 10 and 60, and the
        // third copy at 185.
        float left = 10;
        for (int i = 0; i < kSizes; ++i) {
            const engine::Object& copy = *game->piezas_mov[i];
            ASSERT_TRUE(copy.activeSelf());
            const float width = copy.rect()->size().x * game->arraySize[i];
            EXPECT_NEAR(copy.position().x - width / 2, left, 0.01f);
            EXPECT_NEAR(copy.position().y, copyAt(0).y, 0.01f);
            EXPECT_FLOAT_EQ(copy.lossyScale().x, game->arraySize[i]);
            left += width;
        }
        orders.push_back(game->arraySize);
        playSet();
        tw.advance(2.1f);
    }
    // Fails only if all three orders are equal, since two shuffles in a row may agree by chance.
    EXPECT_FALSE(orders[0] == orders[1] && orders[1] == orders[2]);
}

TEST_F(SizeOrder, ACopyMatchesAnywhereInItsTargetsZoneAndOnlyThere) {
    open();
    const int copy = copyOf(1.0f);
    const Vec2 start = copyAt(copy);
    tw.drag(start, targetAt(1.0f) + Vec2{0, 151});  // just past the zone's top
    // A drop outside the zones is no mistake: the copy goes back to its place without the mismatch
    // sound.
    EXPECT_FALSE(game->arrayAciertos[targetOf(1.0f)]);
    EXPECT_EQ(copyAt(copy), start);
    EXPECT_FALSE(tw.played("Sonidos/Drag/fallo"));

    // 140 above the centre still matches while 151 does not, which brackets the upper edge of the
    // zone.
    place(1.0f, {0, 140});
    EXPECT_TRUE(game->arrayAciertos[targetOf(1.0f)]);
    EXPECT_TRUE(tw.played("Sonidos/Drag/acierto"));
    EXPECT_FALSE(game->piezas_mov[copy]->activeSelf());
    EXPECT_TRUE(game->piezas[targetOf(1.0f)]->activeSelf());
    EXPECT_EQ(targetColor(1.0f).a, 1.0f);
    EXPECT_EQ(targetColor(1.0f).r, 1.0f);
}

TEST_F(SizeOrder, ACopyOfAnotherSizePlaysTheMismatchAndGoesBackToTheRow) {
    open();
    const int copy = copyOf(1.25f);
    const Vec2 start = copyAt(copy);
    tw.drag(start, targetAt(1.35f));
    EXPECT_EQ(tw.timesPlayed("Sonidos/Drag/fallo"), 1);
    EXPECT_TRUE(tw.played("Sonidos/Drag/touch"));
    EXPECT_EQ(copyAt(copy), start);
    EXPECT_TRUE(game->piezas_mov[copy]->activeSelf());
    EXPECT_FALSE(game->arrayAciertos[targetOf(1.35f)]);
    // The target is still a silhouette, dark and partly transparent; a filled one has 1.0 in both
    // channels.
    EXPECT_NEAR(targetColor(1.35f).r, 30 / 255.f, 1e-4f);
    EXPECT_NEAR(targetColor(1.35f).a, 200 / 255.f, 1e-4f);
}

TEST_F(SizeOrder, HelpSwapsSilhouettesForOutlinesAndBackAndLeavesFilledTargetsInColour) {
    open();
    place(0.5f);
    auto shown = [&](int t) { return game->piezas[t]->activeSelf(); };
    auto helpShown = [&](int t) { return game->piezas_help[t]->activeSelf(); };
    for (int t = 0; t < kSizes; ++t) EXPECT_TRUE(shown(t) && !helpShown(t));

    ASSERT_TRUE(tw.click("Canvas/Tablero/Ayuda"));
    for (int t = 0; t < kSizes; ++t) {
        // Only the target filled before the tap keeps its picture; the other four change to
        // outlines.
        const bool filled = t == targetOf(0.5f);
        EXPECT_EQ(shown(t), filled);
        EXPECT_EQ(helpShown(t), !filled);
    }
    place(0.75f);  // the zones still judge while the outlines show
    EXPECT_TRUE(shown(targetOf(0.75f)) && !helpShown(targetOf(0.75f)));

    ASSERT_TRUE(tw.click("Canvas/Tablero/Ayuda"));
    for (int t = 0; t < kSizes; ++t) EXPECT_TRUE(shown(t) && !helpShown(t));
    // Full red shows that switching the help off did not turn the filled targets back into
    // silhouettes.
    EXPECT_EQ(targetColor(0.5f).r, 1.0f);
    EXPECT_EQ(targetColor(0.75f).r, 1.0f);
}

TEST_F(SizeOrder, SetsAlternateLayoutsAndShowTheOnceShuffledPicturesInTurn) {
    open();
    // A copy, not a reference, so the check at the end can tell whether a later set shuffled the
    // pictures again.
    const auto pictures = game->arrayTexturas;
    for (int set = 1; set <= 4; ++set) {
        SCOPED_TRACE("set " + std::to_string(set));
        // Sets 1 and 3 use the first layout, 2 and 4 the second, and the help outlines follow
        // their layout.
        const bool first = set % 2 == 1;
        EXPECT_EQ(game->mod1->activeSelf(), first);
        EXPECT_EQ(game->mod1Help->activeSelf(), first);
        EXPECT_EQ(game->mod2->activeSelf(), !first);
        EXPECT_EQ(game->mod2Help->activeSelf(), !first);
        EXPECT_EQ(game->piezas, first ? game->piezas_mod1 : game->piezas_mod2);
        for (int i = 0; i < kSizes; ++i) {
            EXPECT_EQ(game->piezas_mov[i]->get<engine::RawImage>()->texture, pictures[set - 1]);
            EXPECT_EQ(game->piezas[i]->get<engine::RawImage>()->texture, pictures[set - 1]);
        }
        playSet();
        tw.advance(2.1f);
    }
    EXPECT_EQ(game->arrayTexturas, pictures);
    // Two null textures would compare equal above, so at least the first picture has to exist.
    ASSERT_NE(pictures[0], nullptr);
}

TEST_F(SizeOrder, TheFourthSetPlaysTheFinishTwiceAtOnceAndOpensTheWinScreenThreeSecondsLater) {
    open();
    for (int set = 1; set <= 3; ++set) {
        playSet();
        EXPECT_EQ(tw.timesPlayed("Sonidos/Drag/win_ini"), set);
        EXPECT_TRUE(game->animatorStars[set - 1]->enabled());
        tw.advance(2.1f);
    }
    playSet();
    // One for each of the first three sets and two for the fourth: 3 + 2 = 5, counted before any
    // waiting.
    EXPECT_EQ(tw.timesPlayed("Sonidos/Drag/win_ini"), 5);
    EXPECT_TRUE(game->animatorStars[3]->enabled());
    EXPECT_TRUE(game->_STOP_GAME);
    tw.advance(2.9f);
    EXPECT_FALSE(game->WinLayer->activeSelf());
    tw.advance(0.2f);
    EXPECT_TRUE(game->WinLayer->activeSelf());
    for (int t = 0; t < kSizes; ++t) EXPECT_TRUE(game->arrayAciertos[t]);  // no new set dealt
}

// On every window shape, each copy matches its own target only (no zone reaches another target)
// and the row fits on the screen, in both layouts.
struct SizeOrderOnScreen : SizeOrder, ::testing::WithParamInterface<Vec2> {
    // GetParam() is static in GoogleTest, so it can be read while the base fixture is still being
    // built.
    SizeOrderOnScreen() : SizeOrder({.screenSize = GetParam()}) {}
};

TEST_P(SizeOrderOnScreen, FourSetsPlayThroughWithoutAMismatch) {
    open();
    for (int set = 1; set <= 4; ++set) {
        // The last copy reaches furthest right; its centre plus half its scaled width may touch
        // the window's edge but not pass it.
        const engine::Object& last = *game->piezas_mov[kSizes - 1];
        EXPECT_LE(last.position().x + last.rect()->size().x * last.lossyScale().x / 2,
                  GetParam().x);
        playSet();
        tw.advance(2.1f);
    }
    // playSet() aims each copy at its own target, so a mismatch here would mean that a neighbour's
    // zone caught it.
    EXPECT_FALSE(tw.played("Sonidos/Drag/fallo"));
    // With the 2.1 s waited in the loop this makes 3.1 s since the last set, just past the three
    // seconds before the win screen.
    tw.advance(1);
    EXPECT_TRUE(game->WinLayer->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Windows, SizeOrderOnScreen,
                         ::testing::Values(Vec2{1280, 720}, Vec2{1024, 768}, Vec2{720, 1280},
                                           Vec2{768, 1024}));

}  // namespace
