/*
 * Plays the puzzle scene from the stored picture number to the win layer, dragging pieces with
 * simulated fingers and reading the controller's state. The usual order is to store a number, seed
 * the random source, load the scene and wait for the deal to end, because touches are ignored
 * until then. Eight loose pieces go to slots found through arrayRandom, and the ninth slot is
 * filled from the start. The parameterised fixtures build on the plain one to vary the stored
 * number, the drop point or the screen size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/collider2d.h"
#include "engine/random.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "games/drag/game8_puzzle.h"
#include "tests/support/test_world.h"

namespace {

using engine::Vec2;
using games::Game8_Puzzle;
using testing_support::TestWorld;

// Settings entry that holds the picture number; it is written before a load and read back after
// completion.
constexpr char kKey[] = "GAME8_PUZZLES";

struct Puzzle : ::testing::Test {
    explicit Puzzle(const testing_support::TestWorldOptions& options = {}) : tw(options) {}
    TestWorld tw;
    Game8_Puzzle* game = nullptr;

    // The number and the seed are set before the load, since the scene picks its picture and
    // shuffles while it starts. With no number given the entry is left alone, so a value kept from
    // before stays in force.
    void open(std::optional<int> stored = {}, unsigned seed = 7) {
        if (stored) tw.world().settings.setInt(kKey, *stored);
        engine::Random::seed(seed);
        tw.load("Game8_Puzzle");
        game = tw.world().findObjectOfType<Game8_Puzzle>();
        ASSERT_NE(game, nullptr);
    }
    void openAndDeal(std::optional<int> stored = {}) {
        open(stored);
        // Eight pieces at 0.3 seconds each make 2.4 seconds of blocked touches; 2.5 gets just past
        // them.
        tw.advance(2.5f);
        ASSERT_FALSE(game->_STOP_GAME);
    }

    engine::Object& loose(int i) { return game->piezas_mov[i]->object(); }
    engine::Object& slot(int i) { return game->piezas_fijas[i]->object(); }
    Vec2 looseAt(int i) { return loose(i).position().xy(); }
    Vec2 slotAt(int i) { return slot(i).position().xy(); }
    // arrayRandom holds piece numbers from 1, slots are indexed from 0: a loose piece with entry 4
    // belongs in slot 3.
    int targetOf(int i) { return game->arrayRandom[i] - 1; }
    // The first loose piece whose slot passes the test.
    int looseFor(bool (*fits)(int slot, int tipo)) {
        for (int i = 0; i < 8; ++i)
            if (fits(targetOf(i), game->TIPO)) return i;
        // Possible even on a good board, for instance when the only matching slot is the one
        // filled from the start, so the caller has to check.
        return -1;
    }

    // Needs the deal to be over. A piece's position is read just before its own drag, and eight
    // drags are enough because the ninth slot is already filled.
    void solve() {
        for (int i = 0; i < 8; ++i) tw.drag(looseAt(i), slotAt(targetOf(i)));
    }
};

// A stored number and what must follow from it: with 4 stored, picture 4 is played on board type 2
// and 5 is stored on completion.
struct Visit {
    std::optional<int> stored;
    int picture;
    int tipo;
    int next;
};

void PrintTo(const Visit& v, std::ostream* os) {
    *os << "stored " << (v.stored ? std::to_string(*v.stored) : "none");
}

struct PuzzleVisit : Puzzle, ::testing::WithParamInterface<Visit> {};

TEST_P(PuzzleVisit, PlaysTheStoredPictureAndStoresTheNextOnCompletion) {
    const Visit v = GetParam();
    open(v.stored);
    const std::string folder = "Textures/Game8_puzzles/" + std::to_string(v.picture) + "/";
    EXPECT_EQ(game->NUM_PUZZLE_ACTUAL, v.picture);
    EXPECT_EQ(game->TIPO, v.tipo);
    ASSERT_TRUE(game->baseImage->texture && game->capaTipo->texture);
    EXPECT_EQ(game->baseImage->texture->path, folder + "fondo");
    EXPECT_EQ(game->capaTipo->texture->path,
              "Textures/Game8_puzzles/tipo" + std::to_string(v.tipo));
    for (int i = 0; i < 9; ++i) {
        engine::RawImage& s = *game->piezas_fijas[i];
        ASSERT_TRUE(s.texture) << i;
        EXPECT_EQ(s.texture->path, folder + std::to_string(i + 1));
        // The table is indexed by board type less one, then axis (0 for x, 1 for y), then slot.
        EXPECT_EQ(slot(i).localPosition().xy(),
                  (Vec2{Game8_Puzzle::arrayPosiciones[v.tipo - 1][0][i],
                        Game8_Puzzle::arrayPosiciones[v.tipo - 1][1][i]}));
        EXPECT_FLOAT_EQ(s.rect()->size().x, s.texture->width * 0.537109375f);
        EXPECT_FLOAT_EQ(s.rect()->size().y, s.texture->height * 0.537109375f);
        // The last entry of arrayRandom names the piece that has no loose copy. If it is 5, slot 4
        // starts opaque and counted as done while the other eight start transparent.
        EXPECT_EQ(s.color.a, i == game->arrayRandom[8] - 1 ? 1 : 0) << i;
        EXPECT_EQ(game->piezas_ok[i], i == game->arrayRandom[8] - 1);
    }
    for (int i = 0; i < 8; ++i) {
        engine::RawImage& p = *game->piezas_mov[i];
        ASSERT_TRUE(p.texture) << i;
        EXPECT_EQ(p.texture->path, folder + std::to_string(game->arrayRandom[i]));
        // Half the slot's factor: a texture 200 wide gives a slot of 107.421875 and a loose piece
        // of 53.7109375. The collider has the same size, so the touch area matches the picture.
        const Vec2 half{p.texture->width * 0.2685546875f, p.texture->height * 0.2685546875f};
        EXPECT_EQ(p.rect()->size(), half);
        EXPECT_EQ(p.get<engine::BoxCollider2D>()->size, half);
    }

    tw.advance(2.5f);
    solve();
    EXPECT_TRUE(game->_STOP_GAME);
    EXPECT_EQ(game->baseImage->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(tw.world().settings.getInt(kKey), v.next);
    // One for each dragged piece; the slot filled from the start makes no sound.
    EXPECT_EQ(tw.timesPlayed("Sonidos/Game8_Puzzle/ok"), 8);
    EXPECT_EQ(tw.timesPlayed("Sonidos/Game8_Puzzle/win_ini"), 1);
}

// Picture 17 is the last, so it wraps to 1, and 18 is the first number above the range.
// Out-of-range numbers play picture 1 and therefore store 2.
INSTANTIATE_TEST_SUITE_P(Store, PuzzleVisit,
                         ::testing::Values(Visit{{}, 1, 1, 2},  // fresh device
                                           Visit{17, 17, 1, 1}, Visit{4, 4, 2, 5},
                                           // only a damaged store holds these
                                           Visit{0, 1, 1, 2}, Visit{18, 1, 1, 2},
                                           Visit{-3, 1, 1, 2}));

TEST_F(Puzzle, DamagedStoredNumberIsLoggedAndReplacedByPictureOne) {
    open(99);
    EXPECT_TRUE(tw.logged("Game8_Puzzle: stored picture 99 is out of range, playing picture 1"));
    EXPECT_EQ(tw.world().settings.getInt(kKey), 99);  // rewritten only on completion
}

TEST_F(Puzzle, DealRevealsAPieceEvery300msAndBlocksTouchesUntil2400ms) {
    open();
    EXPECT_EQ(game->piezas_mov[0]->color.a, 1);
    EXPECT_EQ(game->piezas_mov[1]->color.a, 0);
    // The eighth piece appears after 7 x 0.3 = 2.1 seconds, so at 2.3 the whole deal is visible
    // but touches are still blocked.
    tw.advance(2.3f);
    for (auto* p : game->piezas_mov) EXPECT_EQ(p->color.a, 1);
    EXPECT_EQ(tw.timesPlayed("Sonidos/Game8_Puzzle/aparece"), 8);

    tw.down(looseAt(0));
    EXPECT_EQ(game->POS_PIEZA_ACTUAL, -1);
    tw.up(looseAt(0));
    EXPECT_EQ(tw.timesPlayed("Sonidos/Game8_Puzzle/touch"), 0);

    // Brings the total to 2.45 seconds, just past the block.
    tw.advance(0.15f);
    tw.down(looseAt(0));
    EXPECT_EQ(game->POS_PIEZA_ACTUAL, 0);
    EXPECT_EQ(tw.timesPlayed("Sonidos/Game8_Puzzle/touch"), 1);
}

TEST_F(Puzzle, OverlappingPiecesGiveTheHigherIndexAndEmptySpaceGivesNone) {
    openAndDeal();
    // Both colliders now cover the same point, so the choice depends on which piece is in front
    // and not on distance.
    loose(5).setPosition(loose(2).position());
    tw.down(looseAt(2));
    EXPECT_EQ(game->POS_PIEZA_ACTUAL, 5);
    EXPECT_EQ(game->VALOR_PIEZA_ACTUAL, targetOf(5));
    EXPECT_EQ(game->fingerID, 0);
    // A held piece doubles in size, which brings it from half scale to the size of its slot.
    EXPECT_EQ(loose(5).localScale, (engine::Vec3{2, 2, 1}));
    tw.up(looseAt(2));

    tw.down({2, 2});
    EXPECT_EQ(game->POS_PIEZA_ACTUAL, -1);
    EXPECT_EQ(tw.timesPlayed("Sonidos/Game8_Puzzle/touch"), 1);
}

TEST_F(Puzzle, AStackGivesItsPiecesFromTheTopAsTheyAreDrawn) {
    openAndDeal();
    // Pieces 1, 6 and 3 miss their slots and land, in that order, on piece 7.
    const Vec2 stack = looseAt(7);
    std::map<int, Vec2> home;
    // The order is deliberately not by index. Choosing by highest index would lift 7, 6, 3, 1,
    // while draw order gives 3, 6, 1, 7, so the two rules cannot be confused.
    for (int i : {1, 6, 3}) {
        home[i] = looseAt(i);
        tw.drag(home[i], stack);
        // A snapped piece is deactivated; it would then be missing from the stack and spoil the
        // expected order.
        ASSERT_TRUE(loose(i).activeSelf()) << "piece " << i << " snapped";
    }
    // Each piece taken from the stack goes back where it came from (piece 7 stays).
    std::vector<int> lifted;
    for (int k = 0; k < 4; ++k) {
        tw.down(stack);
        const int i = game->POS_PIEZA_ACTUAL;
        lifted.push_back(i);
        // Piece 7 was not moved, so it has no entry in home and is put down on the stack again.
        const Vec2 back = home.contains(i) ? home[i] : stack;
        tw.move(back);
        tw.up(back);
    }
    EXPECT_EQ(lifted, (std::vector<int>{3, 6, 1, 7}));
}

struct Drop {
    Vec2 offset;
    bool snaps;
};

void PrintTo(const Drop& d, std::ostream* os) {
    *os << "offset " << d.offset.x << "," << d.offset.y;
}

struct PuzzleSnap : Puzzle, ::testing::WithParamInterface<Drop> {};

// Offsets along one axis use a slot whose centre is 0 on that axis, so the
// drop point lands exactly on the zone's edge.
TEST_P(PuzzleSnap, SnapZoneTakesLeftAndBottomEdgesButNotRightAndTop) {
    const Drop d = GetParam();
    openAndDeal();
    const bool alongX = d.offset.x != 0;
    // looseFor takes a plain function pointer, so the lambdas cannot capture the axis and there is
    // one for each.
    const int i =
        alongX
            ? looseFor([](int s, int t) { return Game8_Puzzle::arrayPosiciones[t - 1][0][s] == 0; })
            : looseFor(
                  [](int s, int t) { return Game8_Puzzle::arrayPosiciones[t - 1][1][s] == 0; });
    ASSERT_GE(i, 0);
    const int target = targetOf(i);
    const Vec2 dropAt = slotAt(target) + d.offset;

    tw.drag(looseAt(i), dropAt);
    EXPECT_EQ(game->POS_PIEZA_ACTUAL, -1);
    EXPECT_EQ(game->fingerID, -1);
    EXPECT_EQ(game->piezas_ok[target], d.snaps);
    EXPECT_EQ(loose(i).activeSelf(), !d.snaps);
    // A snap swaps the pictures: the loose piece is deactivated and the slot's own image turns
    // opaque.
    EXPECT_EQ(game->piezas_fijas[target]->color.a, d.snaps ? 1 : 0);
    // A miss leaves the piece where it was dropped and takes it back from double to normal size.
    if (!d.snaps) {
        EXPECT_EQ(looseAt(i), dropAt);
        EXPECT_EQ(loose(i).localScale, (engine::Vec3{1, 1, 1}));
    }
    EXPECT_EQ(tw.timesPlayed("Sonidos/Game8_Puzzle/ok"), d.snaps ? 1 : 0);
}

// The zone is half open on both axes: -50 from the slot's centre still snaps, +50 does not.
INSTANTIATE_TEST_SUITE_P(Edges, PuzzleSnap,
                         ::testing::Values(Drop{{-49, 0}, true}, Drop{{-50, 0}, true},
                                           Drop{{50, 0}, false}, Drop{{0, -50}, true},
                                           Drop{{0, 50}, false}));

TEST_F(Puzzle, SecondFingerNeitherTakesMovesNorDropsTheHeldPiece) {
    openAndDeal();
    const Vec2 start = looseAt(0);
    const Vec2 other = looseAt(1);
    const Vec2 target = slotAt(targetOf(0));
    tw.down(start, 0);
    tw.down(other, 1);
    EXPECT_EQ(game->POS_PIEZA_ACTUAL, 0);
    // Finger 1 is released over the very slot that fits the held piece, so the piece would snap
    // here if the finger number were ignored.
    tw.move(target, 1);
    tw.up(target, 1);
    EXPECT_EQ(looseAt(0), start);
    EXPECT_EQ(looseAt(1), other);
    EXPECT_EQ(game->POS_PIEZA_ACTUAL, 0);
    EXPECT_EQ(game->fingerID, 0);
    EXPECT_FALSE(game->piezas_ok[targetOf(0)]);

    tw.move(target, 0);
    tw.up(target, 0);
    EXPECT_TRUE(game->piezas_ok[targetOf(0)]);
}

TEST_F(Puzzle, CompletionPulsesTheBoardAndOpensTheWinLayerFourSecondsLater) {
    openAndDeal();
    ASSERT_NE(game->WinLayer, nullptr);
    solve();
    EXPECT_EQ(slot(0).localScale, (engine::Vec3{1.05f, 1.05f, 1.05f}));
    // The pulse must be over by 1.9 seconds; the further 2.1 below add up to the 4 seconds at
    // which the win layer opens.
    tw.advance(1.9f);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(slot(i).localScale, (engine::Vec3{1, 1, 1}));
    EXPECT_FALSE(game->WinLayer->activeSelf());
    tw.down(slotAt(4));  // finished: touches do nothing
    EXPECT_EQ(game->POS_PIEZA_ACTUAL, -1);
    tw.advance(2.1f);
    EXPECT_TRUE(game->WinLayer->activeSelf());
}

TEST_F(Puzzle, LeavingBeforeFinishingKeepsThePictureForTheNextVisit) {
    openAndDeal(5);
    tw.drag(looseAt(0), slotAt(targetOf(0)));
    tw.restart();
    // No number is passed, so the 5 found afterwards can only have come from settings that
    // outlived the restart. This also renews game, which pointed into the old scene.
    open();
    EXPECT_EQ(game->NUM_PUZZLE_ACTUAL, 5);
    EXPECT_EQ(tw.world().settings.getInt(kKey), 5);
}

}  // namespace

namespace engine {
// Stands in the namespace of Vec2 because GoogleTest finds printers by argument-dependent lookup;
// a size prints as 1280x720.
void PrintTo(Vec2 v, std::ostream* os) {
    *os << v.x << "x" << v.y;
}
}  // namespace engine

namespace {

struct PuzzleScreen : ::testing::WithParamInterface<Vec2>, Puzzle {
    // The world takes its screen size when it is built, so the parameter is read in the
    // constructor; GoogleTest sets it before creating the fixture.
    PuzzleScreen() : Puzzle({.screenSize = GetParam()}) {}
};

TEST_P(PuzzleScreen, EveryLoosePieceStartsOnScreenClearOfTheExitAlsoAfterTurningAndCanBePlaced) {
    openAndDeal();
    auto expectClear = [&](Vec2 screen) {
        const engine::Bounds exit = tw.find("Canvas/Exit")->rect()->worldBounds();
        for (int i = 0; i < 8; ++i) {
            const engine::Bounds b = game->piezas_mov[i]->get<engine::BoxCollider2D>()->bounds();
            EXPECT_TRUE(b.min.x >= 0 && b.min.y >= 0 && b.max.x <= screen.x && b.max.y <= screen.y)
                << "piece " << i;
            // A piece must lie wholly to the right of the exit button or wholly below it; either
            // one is enough to keep them apart.
            EXPECT_TRUE(b.min.x > exit.max.x || b.max.y < exit.min.y) << "piece " << i;
        }
    };
    const Vec2 screen = GetParam();
    expectClear(screen);
    const Vec2 turned{screen.y, screen.x};
    // The same world is turned without a reload, so the pieces already dealt have to be laid out
    // again on the next step.
    tw.world().device.screenSize = turned;
    tw.step();
    {
        SCOPED_TRACE("turned");
        expectClear(turned);
    }
    solve();
    EXPECT_TRUE(
        std::all_of(game->piezas_ok.begin(), game->piezas_ok.end(), [](bool ok) { return ok; }));
}

TEST_P(PuzzleScreen, APieceDroppedOnTheExitButtonLandsClearOfItAndStaysInPlay) {
    openAndDeal();
    const Vec2 screen = GetParam();
    engine::Object& exitButton = *tw.find("Canvas/Exit");
    const engine::Bounds exit = exitButton.rect()->worldBounds();
    tw.drag(looseAt(0), platform::Driver::centre(exitButton));
    ASSERT_TRUE(loose(0).activeSelf());

    const engine::Bounds b = game->piezas_mov[0]->get<engine::BoxCollider2D>()->bounds();
    EXPECT_TRUE(b.min.x >= exit.max.x || b.max.y <= exit.min.y)
        << "piece at " << b.min.x << "," << b.min.y << " to " << b.max.x << "," << b.max.y;
    // The centre has to be on the screen for a finger to take the piece again; its edges are not
    // checked here.
    const Vec2 at = looseAt(0);
    EXPECT_TRUE(at.x >= 0 && at.x <= screen.x && at.y >= 0 && at.y <= screen.y);

    tw.down(at);
    EXPECT_EQ(game->POS_PIEZA_ACTUAL, 0);
    tw.up(at);
    // Gives a scene change one frame to happen, so the check below would notice if the drop or the
    // new touch had pressed the exit button.
    tw.step();
    EXPECT_EQ(tw.world().activeScene(), "Game8_Puzzle");
}

INSTANTIATE_TEST_SUITE_P(Shapes, PuzzleScreen,
                         ::testing::Values(Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2340, 1080},
                                           Vec2{720, 1280}, Vec2{800, 800}));

TEST_F(Puzzle, InactiveControllerTakesNoTouches) {
    openAndDeal();
    // The deal is over by now, so the touch is refused because of the inactive controller and not
    // because of the opening block.
    game->object().setActive(false);
    tw.down(looseAt(0));
    EXPECT_EQ(game->POS_PIEZA_ACTUAL, -1);
    EXPECT_EQ(tw.timesPlayed("Sonidos/Game8_Puzzle/touch"), 0);
}

}  // namespace
