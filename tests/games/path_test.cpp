/*
 * Plays the Game15_Path scene in a test world and checks its rules: how the road is laid, what a
 * touch on a cell does, and how a game is lost, won or played with help. Most tests go through the
 * PathGame fixture, which seeds the random generator, loads the scene, waits for the board and
 * then taps cells by number. That one number finds a cell in the road panel, the cover panel and
 * the ROAD grid alike. Expected cells and turns are read from the game's own roadList and
 * roadOrientation rather than from a fixed board.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/game_helper.h"
#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/random.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "games/path/game4_path.h"
#include "games/path/path_art.h"
#include "tests/support/test_world.h"

namespace {

using engine::Object;
using engine::Vec2;
using games::Game4_Path;
using testing_support::TestWorld;
namespace path_art = games::path_art;

constexpr const char* kRight = "Sonidos/Game15_Path/acierto";
constexpr const char* kError = "Sonidos/Game15_Path/error";
constexpr const char* kComplete = "Sonidos/Game15_Path/completo";
constexpr const char* kStep = "Sonidos/Game15_Path/paso";
constexpr const char* kHelp = "Sonidos/Game15_Path/ayuda";
constexpr int kRows = path_art::kRows;

// Shared fixture. A test calls open() or openReady() first: game is null until then, and the
// helpers below read through it.
struct PathGame : ::testing::Test {
    TestWorld tw;
    Game4_Path* game = nullptr;

    // The seed is set before the load, since the road is drawn from the random generator once the
    // scene runs. The ASSERT_ macros need a function returning void, so the game is handed over in
    // the member.
    void open(unsigned seed = 4) {
        engine::Random::seed(seed);
        tw.load("Game15_Path");
        game = tw.world().findObjectOfType<Game4_Path>();
        ASSERT_NE(game, nullptr);
    }
    // Opens the scene and waits until the board takes touches.
    void openReady(unsigned seed = 4) {
        // After open() alone the game still has _STOP_GAME set and ignores touches; the short wait
        // lets it lay the board and clear the flag.
        open(seed);
        tw.advance(0.1f);
        ASSERT_FALSE(game->_STOP_GAME);
    }

    // Cells count down a column before moving to the next one, so row 2 of column 3 is 2 + 3 *
    // kRows. Going back, k % kRows is the row and k / kRows the column.
    static int child(int row, int column) { return row + column * kRows; }
    // The road panel and the cover panel hold their cells in the same order, so one index gives a
    // piece of road and the cover lying over it.
    Object& roadCell(int k) { return *game->panelCarretera->child(std::size_t(k)); }
    Object& coverCell(int k) { return *game->panelTapa->child(std::size_t(k)); }
    // Uncovering hides the cover cell's first child, not the cell itself. The cell keeps its
    // collider, which is why centre() can still aim at an open cell.
    bool covered(int k) { return coverCell(k).child(0)->activeSelf(); }
    std::string tile(int k) { return roadCell(k).get<engine::RawImage>()->texture->path; }
    Vec2 centre(int k) {
        const engine::Bounds b = coverCell(k).get<engine::BoxCollider2D>()->bounds();
        return {(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2};
    }
    // Goes through a real tap at the collider's centre, so the game's own touch handling decides
    // what happens.
    void tapCell(int k) { tw.tap(centre(k)); }
    // ROAD is indexed by row and then column, so the cell number is split again here. The start
    // cell counts as road too.
    bool onRoad(int k) { return game->ROAD[std::size_t(k % kRows)][std::size_t(k / kRows)] == 1; }
    // Lists the cells off the road in rising order. The start cell is marked in ROAD and so never
    // appears here.
    std::vector<int> wrongCells() {
        std::vector<int> out;
        for (int k = 0; k < path_art::kCells; ++k)
            if (!onRoad(k)) out.push_back(k);
        return out;
    }
    // The cell the road starts from: the one behind its first step.
    int startCell() {
        // roadList begins with the cell reached by the first step, so that step is undone: after a
        // step N to row 2 the start was row 3, after a step S to row 2 it was row 1, and after a
        // step E the row is the same. The start is always in column 0.
        const std::string& d = game->roadOrientation[0];
        return child(game->roadList[0][0] + (d == "N") - (d == "S"), 0);
    }
    // Taps the road in its own order. The start cell is not in roadList and needs no tap, as it is
    // open from the beginning.
    void uncoverRoad() {
        for (const auto& cell : game->roadList) tapCell(child(cell[0], cell[1]));
    }
    // A used-up error shows as its marker drawn in full opaque white; another colour counts as
    // unlit.
    bool markerLit(int i) {
        return game->listErrors->child(std::size_t(i))->get<engine::RawImage>()->color ==
               engine::Color{1, 1, 1, 1};
    }
};

// The edge of a cell that a step in this direction leaves by.
path_art::Edges exitEdge(const std::string& d) {
    // The values stand for top, right, bottom and left. No step goes west, so the left edge is
    // never an exit.
    return {d == "N", d == "E", d == "S", false};
}
// The side entered is opposite to the way of travel: a step S comes in through the top, N through
// the bottom and E through the left.
path_art::Edges entryEdge(const std::string& d) {
    return {d == "S", false, d == "N", d == "E"};
}
// Asks only that the tile is open wherever the given edge is. Further openings are allowed, so one
// tile can be tested against its entry and its exit in turn.
bool joins(const path_art::Edges& tile, const path_art::Edges& edge) {
    return (!edge.top || tile.top) && (!edge.right || tile.right) &&
           (!edge.bottom || tile.bottom) && (!edge.left || tile.left);
}
// Turns a texture path back into its place in the tile list, or -1 for a texture that is not in
// it.
int tileIndex(const std::string& path) {
    for (int i = 0; i < path_art::kTiles; ++i)
        if (path == path_art::tile(i)) return i;
    return -1;
}

// Walks the road for several seeds, rebuilding each position from the directions alone and
// comparing it with roadList, the tiles and ROAD.
TEST_F(PathGame, TheRoadRunsEastFromBusToSchoolAndItsPiecesJoin) {
    for (unsigned seed : {1u, 2u, 3u, 9u, 17u, 40u, 123u, 999u}) {
        SCOPED_TRACE(seed);
        openReady(seed);
        const auto& road = game->roadList;
        const auto& ways = game->roadOrientation;
        ASSERT_EQ(road.size(), ways.size());
        // Crossing from the first column to the last takes twelve steps east, so no road can be
        // shorter.
        ASSERT_GE(road.size(), 12u);
        EXPECT_EQ(game->ROAD_SIZE, int(road.size()));

        // From the start cell, entered from the west, step by step.
        int row = startCell() % kRows;
        EXPECT_EQ(game->ROAD[std::size_t(row)][0], 1);
        EXPECT_FALSE(covered(startCell()));
        int column = 0, northSouth = 0;
        std::set<int> cells{child(row, 0)};
        // The start piece has to open to the west, where the bus waits, as if a step east had led
        // into it.
        std::string entered = "E";
        for (std::size_t i = 0; i < road.size(); ++i) {
            const std::string& d = ways[i];
            // The piece checked is the one being left, before row and column move on. The last
            // cell is therefore not covered by this loop and is compared after it.
            const int here = child(row, column);
            const int piece = tileIndex(tile(here));
            ASSERT_TRUE(piece >= 0 && piece <= 5) << tile(here);
            EXPECT_TRUE(joins(path_art::kRoadEdges[piece], entryEdge(entered))) << "cell " << i;
            EXPECT_TRUE(joins(path_art::kRoadEdges[piece], exitEdge(d))) << "cell " << i;
            ASSERT_TRUE(d == "N" || d == "S" || d == "E") << d;
            // A step straight back would return to the cell just left.
            EXPECT_FALSE((d == "N" && entered == "S") || (d == "S" && entered == "N"));
            // Rows grow downwards: S adds one, N takes one away.
            row += d == "S" ? 1 : d == "N" ? -1 : 0;
            column += d == "E" ? 1 : 0;
            northSouth += d != "E";
            EXPECT_EQ(road[i], (std::array<int, 2>{row, column}));
            // insert() reports false for a cell already in the set, which would mean that the road
            // crosses itself.
            EXPECT_TRUE(cells.insert(child(row, column)).second) << "cell " << i << " twice";
            entered = d;
        }
        EXPECT_EQ(column, path_art::kColumns - 1);
        // Each step N or S adds a cell to the twelve steps east: three of them make a road of 15.
        EXPECT_EQ(game->ROAD_SIZE, 12 + northSouth);
        EXPECT_EQ(tile(child(row, column)), path_art::tile(3));

        // ROAD marks exactly these cells, scenery lies only off them, and nothing else changed.
        int scenery = 0;
        for (int k = 0; k < path_art::kCells; ++k) {
            EXPECT_EQ(onRoad(k), cells.count(k) == 1) << k;
            const int t = tileIndex(tile(k));
            if (t == 7 || t == 8) {
                EXPECT_FALSE(onRoad(k)) << k;
                ++scenery;
            } else if (!onRoad(k)) {
                EXPECT_EQ(tile(k), path_art::kGrass) << k;
            }
        }
        // Some scenery must appear for each of these seeds, and kScenery is its upper limit.
        EXPECT_GT(scenery, 0);
        EXPECT_LE(scenery, Game4_Path::kScenery);

        // The bus and the school stand 115 units beyond the ends.
        const engine::Vec3 from = roadCell(startCell()).localPosition();
        const engine::Vec3 to = roadCell(child(row, column)).localPosition();
        EXPECT_EQ(game->bus->localPosition().x, from.x - 115);
        EXPECT_EQ(game->bus->localPosition().y, from.y);
        EXPECT_EQ(game->school->localPosition().x, to.x + 115);
        EXPECT_EQ(game->school->localPosition().y, to.y);
    }
}

TEST_F(PathGame, ARoadThatNeverTurnsHasTwelveCells) {
    // Uses open() rather than openReady(), because FIL has to change before the first frames lay
    // the board.
    open();
    game->FIL = 1;  // before the board is laid: only east is ever open
    tw.advance(0.1f);
    EXPECT_EQ(game->ROAD_SIZE, 12);
    for (const auto& ways : game->roadOrientation) EXPECT_EQ(ways, "E");
    // The debug aid writes the board row by row.
    game->ImprimirPanel();
    // Thirteen ones: the start cell and the twelve road cells after it, in the single row.
    EXPECT_TRUE(tw.logged("[1,1,1,1,1,1,1,1,1,1,1,1,1]"));
}

TEST_F(PathGame, TheStartCellIsOpenDoesNotCountAndTheHintShowsTheFirstCell) {
    openReady();
    const auto& first = game->roadList[0];
    const int start = startCell();
    EXPECT_FALSE(covered(start));
    int open = 0;
    for (int k = 0; k < path_art::kCells; ++k) open += !covered(k);
    // Only the start cell is open at first, so the count of uncovered cells is one.
    EXPECT_EQ(open, 1);

    for (int k = 0; k < path_art::kCells; ++k) {
        auto* hint = coverCell(k).getInChildren<engine::Animator>(true);
        ASSERT_NE(hint, nullptr);
        // The hint animation runs on one cell only, the first that has to be touched.
        EXPECT_EQ(hint->enabled(), k == child(first[0], first[1])) << k;
    }

    // Touching the open start cell is neither progress nor an error, and it makes no sound.
    tapCell(start);
    EXPECT_EQ(game->ROAD_TOUCH, 0);
    EXPECT_EQ(game->ERRORS, 0);
    EXPECT_TRUE(tw.playedClips().empty());
}

TEST_F(PathGame, TouchesWaitForTheBoardAndHelpIsRefusedUntilThen) {
    open();
    ASSERT_TRUE(game->_STOP_GAME);
    // The click reaches the button, yet the game turns it down: the button and the error markers
    // stay, and no help sound plays.
    ASSERT_TRUE(tw.click("Canvas/Ayuda"));
    EXPECT_TRUE(tw.shown("Canvas/Ayuda"));
    EXPECT_TRUE(tw.shown("Canvas/Errores"));
    EXPECT_FALSE(game->_HELP_ACTIVE);
    EXPECT_FALSE(tw.played(kHelp));
    tw.advance(0.1f);
    ASSERT_FALSE(game->_STOP_GAME);
    tw.tap({5, 5});  // off the board
    EXPECT_TRUE(tw.playedClips().empty());
}

TEST_F(PathGame, ARoadCellCountsAndAWrongCellIsOneErrorHoweverOftenTouched) {
    openReady();
    const auto& next = game->roadList[0];
    tapCell(child(next[0], next[1]));
    EXPECT_EQ(game->ROAD_TOUCH, 1);
    EXPECT_FALSE(covered(child(next[0], next[1])));
    EXPECT_EQ(tw.timesPlayed(kRight), 1);

    const int wrong = wrongCells().front();
    tapCell(wrong);
    EXPECT_FALSE(covered(wrong));
    EXPECT_EQ(game->ERRORS, 1);
    EXPECT_TRUE(markerLit(0));
    EXPECT_FALSE(markerLit(1));
    // The cell is open by now, so a second touch adds no error and no sound.
    tapCell(wrong);
    EXPECT_EQ(game->ERRORS, 1);
    EXPECT_EQ(tw.timesPlayed(kError), 1);
}

TEST_F(PathGame, TheThirdErrorOpensTheLoseScreenASecondLater) {
    openReady();
    const std::vector<int> wrong = wrongCells();
    tapCell(wrong[0]);
    tapCell(wrong[1]);
    EXPECT_FALSE(game->_STOP_GAME);
    tapCell(wrong[2]);
    // The moment of the loss is kept because the taps and the click below may use up time before
    // the delay is measured.
    const double lost = tw.world().time.time;
    EXPECT_TRUE(tw.logged("YOU LOSE!!!! "));
    EXPECT_TRUE(game->_STOP_GAME);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(markerLit(i));

    // Over: cells and help take no more taps.
    tapCell(wrong[3]);
    EXPECT_TRUE(covered(wrong[3]));
    ASSERT_TRUE(tw.click("Canvas/Ayuda"));
    EXPECT_TRUE(tw.shown("Canvas/Ayuda"));
    EXPECT_FALSE(tw.played(kHelp));

    // Advances only what is left up to 0.95 s after the loss: if 0.2 s have passed already, 0.75 s
    // remain. The next 0.1 s then crosses the one-second mark.
    tw.advance(float(lost + 0.95 - tw.world().time.time));
    EXPECT_FALSE(tw.shown("LoseCanvas/LoseLayer"));
    tw.advance(0.1f);
    EXPECT_TRUE(tw.shown("LoseCanvas/LoseLayer"));
    EXPECT_FALSE(tw.shown("WinCanvas/WinLayer"));
    EXPECT_TRUE(tw.played("Sonidos/Game15_Path/perdido"));
}

// The cells take touches where they are drawn, on any window.
TEST(PathBoard, CellsAreTouchedWhereTheyShowInATallWindow) {
    TestWorld tw({.screenSize = {720, 1280}});
    engine::Random::seed(4);
    tw.load("Game15_Path");
    auto* game = tw.world().findObjectOfType<Game4_Path>();
    tw.advance(0.1f);
    const auto& first = game->roadList[0];
    Object& cell = *game->panelTapa->child(std::size_t(first[0] + first[1] * kRows));
    // Aims by the drawn rectangle instead of the collider that centre() uses. A tap 3 units inside
    // the upper left corner misses if the collider is shifted or smaller than the picture.
    const engine::Bounds drawn = cell.rect()->worldBounds();
    EXPECT_GT(drawn.max.x - drawn.min.x, 30);  // still a child's fingertip
    tw.tap({drawn.min.x + 3, drawn.max.y - 3});
    EXPECT_FALSE(cell.child(0)->activeSelf());
    EXPECT_EQ(game->ROAD_TOUCH, 1);
}

// button is the last part of the path below the lose panel, scene the one its click has to open.
struct LoseButton {
    const char* button;
    const char* scene;
};

struct LoseScreenButtons : PathGame, ::testing::WithParamInterface<LoseButton> {};

TEST_P(LoseScreenButtons, LeadToTheirScene) {
    openReady();
    const std::vector<int> wrong = wrongCells();
    for (int i = 0; i < 3; ++i) tapCell(wrong[std::size_t(i)]);
    // The buttons can be clicked only once the layer is up, one second after the third error.
    tw.advance(1.1f);
    ASSERT_TRUE(tw.click(std::string("LoseCanvas/LoseLayer/Panel/") + GetParam().button));
    // The scene change is looked for one frame after the click.
    tw.step();
    EXPECT_EQ(tw.world().activeScene(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Both, LoseScreenButtons,
                         ::testing::Values(LoseButton{"Again", "Game15_Path"},
                                           LoseButton{"Exit", "MainMenu"}));

struct LoseWords {
    int language;
    const char* again;
    const char* exit;
};

struct LoseScreenWords : PathGame, ::testing::WithParamInterface<LoseWords> {};

TEST_P(LoseScreenWords, FollowTheLanguage) {
    // Set before the load, and no time is advanced afterwards, so the words must be in place as
    // soon as the scene has opened.
    app::GameHelper::IDIOMA = GetParam().language;
    open();
    auto word = [&](const char* button) {
        // The layer is hidden, so it is searched from the game's reference.
        return game->LoseLayer->find(std::string("Panel/") + button + "/Text")
            ->get<engine::Text>()
            ->text;
    };
    EXPECT_EQ(word("Again"), GetParam().again);
    EXPECT_EQ(word("Exit"), GetParam().exit);
}

// A code outside 1 to 3 (a damaged store) shows English.
INSTANTIATE_TEST_SUITE_P(Languages, LoseScreenWords,
                         ::testing::Values(LoseWords{1, "Try again", "Exit"},
                                           LoseWords{2, "Otra vez", "Salir"},
                                           LoseWords{3, "De novo", "Sair"},
                                           LoseWords{9, "Try again", "Exit"}));

TEST_F(PathGame, WithHelpAnyNumberOfWrongCellsAndOnlyTheRoadEndsTheGame) {
    openReady();
    ASSERT_TRUE(tw.click("Canvas/Ayuda"));
    EXPECT_TRUE(game->_HELP_ACTIVE);
    EXPECT_FALSE(tw.shown("Canvas/Ayuda"));
    EXPECT_FALSE(tw.shown("Canvas/Errores"));
    EXPECT_EQ(tw.timesPlayed(kHelp), 1);

    const std::vector<int> wrong = wrongCells();
    // Ten wrong cells are well past the three that lose a normal game. Each still sounds as an
    // error, but none is counted.
    for (std::size_t i = 0; i < 10; ++i) tapCell(wrong[i]);
    EXPECT_EQ(game->ERRORS, 0);
    EXPECT_EQ(tw.timesPlayed(kError), 10);
    EXPECT_FALSE(game->_STOP_GAME);
    uncoverRoad();
    EXPECT_TRUE(tw.logged("YOU WIN!!!! "));
    EXPECT_FALSE(tw.logged("YOU LOSE!!!! "));
}

TEST_F(PathGame, TheWholeRoadUncoversTheBoardDrivesTheBusAndOpensTheWinScreen) {
    openReady(9);
    // Both lists are copied before play, so the drive below is checked against the road as it was
    // laid.
    const auto road = game->roadList;
    const auto ways = game->roadOrientation;
    uncoverRoad();
    const double won = tw.world().time.time;
    EXPECT_TRUE(tw.logged("YOU WIN!!!! "));
    EXPECT_EQ(tw.timesPlayed(kComplete), 1);
    // The last road cell plays the ordinary sound as well as the completion sound.
    EXPECT_EQ(tw.timesPlayed(kRight), int(road.size()));
    EXPECT_TRUE(game->_STOP_GAME);
    ASSERT_TRUE(tw.click("Canvas/Ayuda"));
    EXPECT_TRUE(tw.shown("Canvas/Ayuda"));

    // A second to look, then every cover goes, one a frame (each 0.012 s wait lasts a frame).
    tw.advance(0.95f);
    EXPECT_FALSE(tw.played(kStep));
    // At 60 frames a second a frame lasts about 0.0167 s, longer than the 0.012 s wait, so the
    // covers take kCells / 60 seconds.
    const float uncovering = path_art::kCells / 60.f;
    tw.advance(0.1f + uncovering);
    for (int k = 0; k < path_art::kCells; ++k) EXPECT_FALSE(covered(k)) << k;
    // One step sound for each cell of the board, including those the player had already opened.
    EXPECT_EQ(tw.timesPlayed(kStep), path_art::kCells);

    // The bus drives cell by cell, turned the way of each step.
    for (std::size_t i = 0; i < road.size(); ++i) {
        const engine::Vec3 at = roadCell(child(road[i][0], road[i][1])).localPosition();
        EXPECT_EQ(game->bus->localPosition(), at) << i;
        const float angle = ways[i] == "N" ? 90.f : ways[i] == "S" ? -90.f : 0.f;
        EXPECT_EQ(game->bus->localRotation, engine::Quat::axisAngle({0, 0, 1}, angle)) << i;
        tw.advance(0.15f);
    }
    // Waiting, uncovering, driving and a last half second add up to the win screen. A road of 15
    // cells drives for 2.25 s. The screen is checked 0.1 s before and 0.1 s after that moment.
    const double end = won + 1 + uncovering + road.size() * 0.15 + 0.5;
    tw.advance(float(end - 0.1 - tw.world().time.time));
    EXPECT_FALSE(tw.shown("WinCanvas/WinLayer"));
    tw.advance(0.2f);
    EXPECT_TRUE(tw.shown("WinCanvas/WinLayer"));
    EXPECT_FALSE(tw.shown("LoseCanvas/LoseLayer"));
}

}  // namespace
