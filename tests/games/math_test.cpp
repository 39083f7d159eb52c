/*
 * Drives the counting game through simulated fingers and a stepped clock, then reads its fields,
 * sounds and animator states to check the rules and timings. The fixture loads the scene from a
 * chosen random seed, so open() must run before any helper that uses game. A panel's count in
 * arrayCantitats serves two purposes: it is the number of pictures shown and the index of the tile
 * that answers the panel. Answering all four panels completes a set, and the clock must then
 * advance before the next set can be read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/game_helper.h"
#include "engine/animator.h"
#include "engine/random.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "games/drag/game9_math.h"
#include "games/drag/math_art.h"
#include "platform/driver.h"
#include "tests/support/test_world.h"

namespace {

using engine::Vec2;
using games::Game9_Math;
using testing_support::TestWorld;

// The first argument is the clip folder, not the IDIOMA code: number(0, 7) gives
// "Numeros/0/translate_tts_7".
std::string number(int language, int n) {
    return "Numeros/" + std::to_string(language) + "/translate_tts_" + std::to_string(n);
}

struct Counting : ::testing::Test {
    TestWorld tw;
    Game9_Math* game = nullptr;

    // Seeding comes before the load so that the same seed deals the same counts. Loops call this
    // again for each seed, so the game pointer is looked up afresh after every load. It returns
    // void because ASSERT_NE needs that.
    void open(unsigned seed = 5) {
        engine::Random::seed(seed);
        tw.load("Game9_Math");
        game = tw.world().findObjectOfType<Game9_Math>();
        ASSERT_NE(game, nullptr);
    }

    // Tile k carries the number k, so tile(arrayCantitats[p]) is the right tile for panel p.
    engine::Object& tile(int k) { return *game->piezas_mov[k]; }
    Vec2 tileAt(int k) { return tile(k).position().xy(); }
    Vec2 zoneAt(int p) { return game->arrayZonaResultados[p]->position().xy(); }
    float alpha(int k) { return tile(k).get<engine::RawImage>()->color.a; }
    // The pictures a panel shows (the ones of an earlier set are gone by the next frame).
    std::vector<engine::Object*> pictures(int p) {
        // Keeps the order of the grid's children, which the help tests rely on to know which
        // picture is enlarged next. The pointers are borrowed from the scene.
        std::vector<engine::Object*> shown;
        for (const auto& c : game->grid[p]->children())
            if (c->activeSelf() && !c->destroyed()) shown.push_back(c.get());
        return shown;
    }
    // The panel whose count passes the test, or -1.
    template <class Test>
    int panelWhere(Test test) {
        // Returns the lowest matching panel. The seed searches treat -1 as "try the next seed".
        for (int p = 0; p < Game9_Math::kPanels; ++p)
            if (test(game->arrayCantitats[p])) return p;
        return -1;
    }
    void answer(int p) { tw.drag(tileAt(game->arrayCantitats[p]), zoneAt(p)); }
    void answerSet() {
        for (int p = 0; p < Game9_Math::kPanels; ++p) answer(p);
    }
    void playSet() {
        answerSet();
        // The extra 0.1 s carries the clock past the 2 s pause, so the new counts are in place
        // when the caller reads them.
        tw.advance(2.1f);
    }
};

TEST_F(Counting, SetsOneAndThreeCountOneToSixAndSetsTwoAndFourZeroToNineAllDifferent) {
    bool sawEmpty = false;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        open(seed);
        for (int set = 1; set <= 4; ++set) {
            SCOPED_TRACE("set " + std::to_string(set));
            const auto& counts = game->arrayCantitats;
            const int low = set % 2 == 1 ? 1 : 0, high = set % 2 == 1 ? 6 : 9;
            // Four different counts are needed because a right tile is hidden once used: two
            // panels with the same count could not both be answered.
            EXPECT_EQ(std::set<int>(counts.begin(), counts.end()).size(), 4u);
            std::set<const engine::Texture*> textures;
            for (int p = 0; p < Game9_Math::kPanels; ++p) {
                EXPECT_GE(counts[p], low);
                EXPECT_LE(counts[p], high);
                const auto shown = pictures(p);
                ASSERT_EQ(int(shown.size()), counts[p]);
                for (engine::Object* o : shown) {
                    EXPECT_EQ(o->get<engine::RawImage>()->texture, game->arrayTexturas[p]);
                    // The parentheses keep the macro from splitting the braced vector at its
                    // commas.
                    EXPECT_EQ(o->localScale, (engine::Vec3{1, 1, 1}));
                }
                textures.insert(game->arrayTexturas[p].get());
            }
            EXPECT_EQ(textures.size(), 4u);
            // Sets 1 and 3 start at one, so this branch can run in sets 2 and 4 only.
            if (const int empty = panelWhere([](int c) { return c == 0; }); empty >= 0) {
                sawEmpty = true;
                answer(empty);  // the 0 tile answers the panel with no pictures
                EXPECT_TRUE(game->arrayAciertosPanel[empty]);
                EXPECT_EQ(game->arrayTextResultados[empty]->text, "0");
            }
            // If the 0 tile was used above, this drags from its place again while it is hidden;
            // the other three answers complete the set.
            playSet();
        }
    }
    // Without this, twelve seeds that never dealt a zero would pass with the empty panel untested.
    EXPECT_TRUE(sawEmpty);
}

TEST_F(Counting, UnneededTilesDimAtTenAndFifteenSecondsAndTheNextSetRestoresThem) {
    open();
    // Captures by reference, so it reads the counts of the set on show at the time of the call.
    auto needed = [&](int k) {
        return std::count(game->arrayCantitats.begin(), game->arrayCantitats.end(), k) > 0;
    };
    // The steps bracket both limits: 9.9 s is before the first, 10.1 s after it, and 15.1 s after
    // the second.
    tw.advance(9.9f);
    for (int k = 0; k < Game9_Math::kTiles; ++k) EXPECT_EQ(alpha(k), 1) << k;
    tw.advance(0.2f);
    for (int k = 0; k < Game9_Math::kTiles; ++k)
        EXPECT_FLOAT_EQ(alpha(k), needed(k) ? 1 : 150 / 255.f) << k;
    tw.advance(5);
    for (int k = 0; k < Game9_Math::kTiles; ++k)
        EXPECT_FLOAT_EQ(alpha(k), needed(k) ? 1 : 80 / 255.f) << k;

    playSet();
    for (int k = 0; k < Game9_Math::kTiles; ++k) EXPECT_EQ(alpha(k), 1) << k;
    // A set answered quickly cancels its dimming: nothing dims before the new set's own 10 s.
    playSet();
    // The set just answered had been open for about 0.1 s, so its own 10 s mark would fall some
    // 7.9 s into this one. Checking at about 9.6 s would catch a dimming left over from it.
    tw.advance(9.5f);
    for (int k = 0; k < Game9_Math::kTiles; ++k) EXPECT_EQ(alpha(k), 1) << k;
}

TEST_F(Counting, WrongDropsPlayTheErrorAndSendTheTileBackAndTheRightOneFillsThePanel) {
    open();
    const int p = 0;
    const int right = game->arrayCantitats[p];
    // Counts within a set differ, so panel 1's tile is certain to be wrong for panel 0.
    const int wrong = game->arrayCantitats[1];
    const Vec2 home = tileAt(wrong);

    tw.drag(home, zoneAt(p));
    EXPECT_EQ(tw.timesPlayed("Sonidos/Drag/fallo"), 1);
    EXPECT_EQ(game->animatorPanels[p]->state(), "ErrorAnimation");
    EXPECT_EQ(tileAt(wrong), home);
    EXPECT_TRUE(tile(wrong).activeSelf());
    EXPECT_FALSE(game->arrayAciertosPanel[p]);
    EXPECT_EQ(game->arrayTextResultados[p]->text, "");
    EXPECT_EQ(game->POS_PIEZA_ACTUAL, -1);
    EXPECT_EQ(game->fingerID, -1);

    tw.drag(home, {640, 560});  // nowhere: back without a sound
    EXPECT_EQ(tileAt(wrong), home);
    EXPECT_EQ(tw.timesPlayed("Sonidos/Drag/fallo"), 1);

    const Vec2 rightHome = tileAt(right);
    tw.drag(rightHome, zoneAt(p));
    EXPECT_EQ(tw.timesPlayed("Sonidos/Drag/acierto"), 1);
    EXPECT_EQ(game->animatorPanels[p]->state(), "AciertoAnimation");
    EXPECT_TRUE(game->arrayAciertosPanel[p]);
    EXPECT_EQ(game->arrayTextResultados[p]->text, std::to_string(right));
    EXPECT_FALSE(tile(right).activeSelf());
    // The right tile is hidden at its starting place, not where it was dropped.
    EXPECT_EQ(tileAt(right), rightHome);

    // An answered panel takes any other tile as wrong and keeps its answer.
    tw.drag(home, zoneAt(p));
    EXPECT_EQ(tw.timesPlayed("Sonidos/Drag/fallo"), 2);
    EXPECT_EQ(game->arrayTextResultados[p]->text, std::to_string(right));
}

// A drop point relative to the zone's position, and whether the panel should accept it.
struct ZoneEdge {
    Vec2 offset;
    bool inside;
};

// Counting is a plain test fixture, so the parameter has to come from WithParamInterface.
struct CountingZone : Counting, ::testing::WithParamInterface<ZoneEdge> {};

TEST_P(CountingZone, TheZoneTakesItsLeftAndBottomEdgesButNotItsRightAndTop) {
    open();
    const int p = 2;
    tw.drag(tileAt(game->arrayCantitats[p]), zoneAt(p) + GetParam().offset);
    EXPECT_EQ(game->arrayAciertosPanel[p], GetParam().inside);
}

// Along x the cases pin the range -75 <= offset < 75: -76 is refused, -75 and 74 are taken, 75 is
// refused. Along y, -75 and 74 are taken and 75 is refused.
INSTANTIATE_TEST_SUITE_P(Edges, CountingZone,
                         ::testing::Values(ZoneEdge{{-75, 0}, true}, ZoneEdge{{0, -75}, true},
                                           ZoneEdge{{74, 74}, true}, ZoneEdge{{75, 0}, false},
                                           ZoneEdge{{0, 75}, false}, ZoneEdge{{-76, 0}, false}));

// Pairs a language code with the folder its clips come from. Codes 1 to 3 map to the code minus
// one.
struct Voice {
    int idioma;
    int folder;
};

struct CountingVoice : Counting, ::testing::WithParamInterface<Voice> {};

TEST_P(CountingVoice, ATouchedTileSaysItsNumberInTheChosenLanguage) {
    // Set before open() so that the scene loads with the language already chosen.
    app::GameHelper::IDIOMA = GetParam().idioma;
    open();
    // The checks run while the finger is still down, so the number must be spoken on touch and not
    // on release.
    tw.down(tileAt(7));
    EXPECT_TRUE(tw.played(number(GetParam().folder, 7)));
    EXPECT_EQ(game->POS_PIEZA_ACTUAL, 7);
    EXPECT_EQ(tile(7).localScale, (engine::Vec3{1, 1, 1}));  // not enlarged
    tw.up(tileAt(7));
}

INSTANTIATE_TEST_SUITE_P(Languages, CountingVoice,
                         ::testing::Values(Voice{1, 0}, Voice{2, 1}, Voice{3, 2},
                                           Voice{7, 0}));  // a bad code speaks English

TEST_F(Counting, HelpCountsSevenPicturesAloudOneByOneAndBlocksDraggingForFiveSixSeconds) {
    int p = -1;
    for (unsigned seed = 1; seed <= 40 && p < 0; ++seed) {
        open(seed);
        // The first set stops at six, so a seven can turn up from the second set on. The loop ends
        // with the game still on the set that has it.
        playSet();  // the second set may count up to nine
        p = panelWhere([](int c) { return c == 7; });
    }
    ASSERT_GE(p, 0);
    const auto shown = pictures(p);
    // Remembers how many clips have played, so that those of the first set can be cut off below.
    const int before = int(tw.playedClips().size());
    // Panels are indexed from 0 but named from 1: p = 2 is "Panel3".
    ASSERT_TRUE(tw.click("Canvas/Tablero/Panel" + std::to_string(p + 1) + "/Contenido/Ayuda"));
    EXPECT_TRUE(game->_STOP_GAME);
    // Each picture is enlarged for 0.8 s. Starting 0.4 s in puts every check in the middle of a
    // turn: 0.4, 1.2 and so on up to 5.2 s.
    tw.advance(0.4f);
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE("picture " + std::to_string(k));
        for (int j = 0; j < 7; ++j) EXPECT_EQ(shown[j]->localScale.x, j == k ? 1.3f : 1);
        if (k < 6) tw.advance(0.8f);
    }
    const auto clips = tw.playedClips();
    const std::vector<std::string> spoken(clips.begin() + before, clips.end());
    std::vector<std::string> expected;
    for (int n = 1; n <= 7; ++n) expected.push_back(number(0, n));
    EXPECT_EQ(spoken, expected);

    // 5.6 s in all: a drag just before is refused, one just after is taken.
    const int any = game->arrayCantitats[p];
    // The clock stands at 5.2 s, so this reaches 5.45 s, and the 0.2 s further on reaches 5.65 s,
    // either side of 7 x 0.8 = 5.6 s.
    tw.advance(0.25f);
    tw.down(tileAt(any));
    EXPECT_EQ(game->POS_PIEZA_ACTUAL, -1);
    tw.up(tileAt(any));
    tw.advance(0.2f);
    EXPECT_FALSE(game->_STOP_GAME);
    for (engine::Object* o : shown) EXPECT_EQ(o->localScale.x, 1);
    tw.down(tileAt(any));
    EXPECT_EQ(game->POS_PIEZA_ACTUAL, any);
}

// Nine pictures, and each as help enlarges it, stay inside the panel's ink border.
TEST_F(Counting, NinePicturesStayInsideThePanelsBorderAlsoWhenHelpEnlargesThem) {
    int p = -1;
    for (unsigned seed = 1; seed <= 40 && p < 0; ++seed) {
        open(seed);
        playSet();
        p = panelWhere([](int c) { return c == 9; });
    }
    ASSERT_GE(p, 0);
    const std::string panel = "Canvas/Tablero/Panel" + std::to_string(p + 1) + "/Contenido";
    const engine::Bounds card = tw.find(panel + "/Fondo")->rect()->worldBounds();
    // Scales the border from the art's own units to the panel's width in the world: a card drawn
    // at half kPanelWidth has half the border.
    const float border =
        games::math_art::kPanelBorder * (card.max.x - card.min.x) / games::math_art::kPanelWidth;
    auto inside = [&](engine::Object* o) {
        const engine::Bounds b = o->rect()->worldBounds();
        return b.min.x >= card.min.x + border && b.max.x <= card.max.x - border &&
               b.min.y >= card.min.y + border && b.max.y <= card.max.y - border;
    };
    const auto shown = pictures(p);
    ASSERT_EQ(shown.size(), 9u);
    for (engine::Object* o : shown) EXPECT_TRUE(inside(o)) << o->name;
    ASSERT_TRUE(tw.click(panel + "/Ayuda"));
    tw.advance(0.4f);
    for (engine::Object* o : shown) {
        // Proves the picture is enlarged at this moment; otherwise the next check could pass at
        // normal size.
        ASSERT_EQ(o->localScale.x, 1.3f);
        EXPECT_TRUE(inside(o)) << o->name << " enlarged";
        tw.advance(0.8f);
    }
}

TEST_F(Counting, HelpOfAnEmptyPanelEndsAtOnce) {
    int p = -1;
    for (unsigned seed = 1; seed <= 40 && p < 0; ++seed) {
        open(seed);
        playSet();
        p = panelWhere([](int c) { return c == 0; });
    }
    ASSERT_GE(p, 0);
    // The lock is read with no clock step in between, so an empty count must release it within the
    // call itself.
    game->helpPanel(p);
    EXPECT_FALSE(game->_STOP_GAME);
    game->helpPanel(-1);  // bound to panels 0 to 3 only
    game->helpPanel(Game9_Math::kPanels);
    EXPECT_FALSE(game->_STOP_GAME);
}

TEST_F(Counting, ATileLetGoWhileHelpCountsGoesBackAndTheNextTouchTakesTheTileItTouches) {
    open();
    const int held = game->arrayCantitats[0];
    const Vec2 home = tileAt(held);
    // Finger 0 holds a tile away from home while finger 1 presses help, so the lock starts in the
    // middle of a drag.
    tw.down(home, 0);
    tw.move({640, 560}, 0);
    const std::string help = "Canvas/Tablero/Panel2/Contenido/Ayuda";
    tw.tap(platform::Driver::centre(*tw.find(help)), 1);
    // This is the first set, where counts start at one, so panel 2 has a picture to count and the
    // lock holds.
    ASSERT_TRUE(game->_STOP_GAME);
    tw.up({640, 560}, 0);
    EXPECT_EQ(tileAt(held), home);
    EXPECT_EQ(game->POS_PIEZA_ACTUAL, -1);

    // Help takes 0.8 s per picture: a count of 3 waits 2.5 s, just past its 2.4 s.
    tw.advance(0.8f * game->arrayCantitats[1] + 0.1f);
    ASSERT_FALSE(game->_STOP_GAME);
    // A different tile from the one held earlier, so a stale selection would show up as the wrong
    // index.
    const int other = game->arrayCantitats[2];
    tw.down(tileAt(other), 0);
    EXPECT_EQ(game->POS_PIEZA_ACTUAL, other);
}

TEST_F(Counting, SecondFingerNeitherTakesMovesNorDropsTheHeldTile) {
    open();
    const int held = game->arrayCantitats[0];
    const Vec2 home = tileAt(held);
    tw.down(home, 0);
    tw.down(tileAt(game->arrayCantitats[1]), 1);
    EXPECT_EQ(game->POS_PIEZA_ACTUAL, held);
    tw.move(zoneAt(0), 1);
    tw.up(zoneAt(0), 1);
    EXPECT_EQ(tileAt(held), home);
    EXPECT_FALSE(game->arrayAciertosPanel[0]);
    // The first finger must still own the tile after the second one has been lifted.
    tw.move(zoneAt(0), 0);
    tw.up(zoneAt(0), 0);
    EXPECT_TRUE(game->arrayAciertosPanel[0]);
}

TEST_F(Counting, EachSetLightsItsStarAndTheFourthOpensTheWinScreenThreeSecondsLater) {
    open();
    for (int set = 1; set <= 3; ++set) {
        answerSet();
        EXPECT_TRUE(game->_STOP_GAME);
        EXPECT_EQ(game->ACIERTOS, set);
        for (int s = 0; s < 4; ++s) EXPECT_EQ(game->animatorStars[s]->enabled(), s < set);
        // The star lights with the last answer but its sound comes later, within the next 0.25 s,
        // so the total is still one behind here.
        EXPECT_EQ(tw.timesPlayed("Sonidos/Drag/estrella"), set - 1);
        tw.advance(0.25f);
        EXPECT_EQ(tw.timesPlayed("Sonidos/Drag/estrella"), set);
        tw.advance(1.8f);
        EXPECT_FALSE(game->_STOP_GAME);  // the next set is dealt 2 s after the last answer
    }
    EXPECT_EQ(tw.timesPlayed("Sonidos/Drag/win_ini"), 0);
    answerSet();
    EXPECT_TRUE(game->animatorStars[3]->enabled());
    EXPECT_EQ(tw.timesPlayed("Sonidos/Drag/win_ini"), 1);
    // 2.9 s and then 3.1 s after the last answer bracket the 3 s delay.
    tw.advance(2.9f);
    EXPECT_FALSE(game->WinLayer->activeSelf());
    tw.advance(0.2f);
    EXPECT_TRUE(game->WinLayer->activeSelf());
    EXPECT_TRUE(game->_STOP_GAME);
    EXPECT_EQ(game->ACIERTOS, 4);
    // Answers still standing show that no fifth set was dealt over them.
    for (int p = 0; p < Game9_Math::kPanels; ++p) EXPECT_TRUE(game->arrayAciertosPanel[p]);
}

}  // namespace
