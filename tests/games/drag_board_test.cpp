#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/world.h"
#include "games/drag/game11_size_order.h"
#include "games/drag/game12_patterns.h"
#include "games/drag/game9_math.h"
#include "tests/support/test_world.h"

namespace {

using engine::Object;
using engine::Vec2;
using engine::World;
using testing_support::TestWorld;

// What a turn test needs to know of a drag game: its pieces, the places they are dropped on, and
// the right drops of the set on show, in order (piece, place).
struct DragGame {
    const char* scene;
    std::function<std::vector<Object*>(World&)> pieces;
    std::function<std::vector<Object*>(World&)> places;
    std::function<std::vector<std::pair<Object*, Object*>>(World&)> rightDrops;
    std::function<games::DragAndReturn&(World&)> game;
};

template <class Game>
Game& game(World& world) {
    return *world.findObjectOfType<Game>();
}

template <class Array>
std::vector<Object*> all(const Array& objects) {
    return {objects.begin(), objects.end()};
}

const DragGame kCounting{
    "Game9_Math",
    [](World& w) { return all(game<games::Game9_Math>(w).piezas_mov); },
    [](World& w) { return all(game<games::Game9_Math>(w).arrayZonaResultados); },
    [](World& w) {
        auto& g = game<games::Game9_Math>(w);
        std::vector<std::pair<Object*, Object*>> drops;
        for (int p = 0; p < games::Game9_Math::kPanels; ++p)
            drops.emplace_back(g.piezas_mov[g.arrayCantitats[p]], g.arrayZonaResultados[p]);
        return drops;
    },
    game<games::Game9_Math>,
};

const DragGame kSizeOrder{
    "Game11_SizeOrder",
    [](World& w) { return all(game<games::Game11_SizeOrder>(w).piezas_mov); },
    [](World& w) { return all(game<games::Game11_SizeOrder>(w).piezas); },
    [](World& w) {
        auto& g = game<games::Game11_SizeOrder>(w);
        std::vector<std::pair<Object*, Object*>> drops;
        for (Object* copy : g.piezas_mov)
            for (Object* target : g.piezas)
                if (target->localScale.x == copy->localScale.x) drops.emplace_back(copy, target);
        return drops;
    },
    game<games::Game11_SizeOrder>,
};

const DragGame kPatterns{
    "Game12_Patterns",
    [](World& w) { return all(game<games::Game12_Patterns>(w).piezas_mov); },
    [](World& w) { return all(game<games::Game12_Patterns>(w).piezas_pattern); },
    [](World& w) {
        auto& g = game<games::Game12_Patterns>(w);
        const auto& level = g.pattern[g.LEVEL];
        const int hole = level[7];
        const auto it = std::find(g.options.begin(), g.options.end(), level[hole]);
        return std::vector<std::pair<Object*, Object*>>{
            {g.piezas_mov[it - g.options.begin()], g.piezas_pattern[hole]}};
    },
    game<games::Game12_Patterns>,
};

struct TurnCase {
    const DragGame* game;
    Vec2 screen;  // turned to {screen.y, screen.x}
};

void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.game->scene << " " << c.screen.x << "x" << c.screen.y;
}

Vec2 at(const Object* o) {
    return o->position().xy();
}

void expectAt(const Object* o, Vec2 where) {
    EXPECT_NEAR(at(o).x, where.x, 0.01f) << o->path();
    EXPECT_NEAR(at(o).y, where.y, 0.01f) << o->path();
}

std::vector<Vec2> positions(const std::vector<Object*>& objects) {
    std::vector<Vec2> out;
    for (const Object* o : objects) out.push_back(at(o));
    return out;
}

// The device turns mid-game: the board is laid out for the new shape as it would have opened on
// it, what is held stays held and what is placed stays placed.
struct DragBoardTurn : ::testing::TestWithParam<TurnCase> {
    static constexpr unsigned kSeed = 7;
    const DragGame& g = *GetParam().game;
    const Vec2 turned{GetParam().screen.y, GetParam().screen.x};
    // Where the same deal opened on the turned screen has its pieces and places. (A world at a
    // time: the touch hub is the process's.)
    std::vector<Vec2> freshPieces, freshPlaces;
    std::unique_ptr<TestWorld> world;

    void SetUp() override {
        {
            TestWorld fresh({.screenSize = turned});
            engine::Random::seed(kSeed);
            fresh.load(g.scene);
            freshPieces = positions(g.pieces(fresh.world()));
            freshPlaces = positions(g.places(fresh.world()));
        }
        world = std::make_unique<TestWorld>(
            testing_support::TestWorldOptions{.screenSize = GetParam().screen});
        engine::Random::seed(kSeed);
        world->load(g.scene);
    }

    TestWorld& tw() { return *world; }

    void turn() {
        Vec2& screen = tw().world().device.screenSize;
        screen = {screen.y, screen.x};
        tw().step();
    }

    // Where the fresh board has this piece.
    Vec2 freshHome(const Object* piece) {
        const std::vector<Object*> mine = g.pieces(tw().world());
        return freshPieces[std::find(mine.begin(), mine.end(), piece) - mine.begin()];
    }

    // Expects every piece and place where the fresh board has it.
    void expectLaidOutAsFresh(const Object* skip = nullptr) {
        const std::vector<Object*> pieces = g.pieces(tw().world());
        for (std::size_t i = 0; i < pieces.size(); ++i)
            if (pieces[i] != skip) expectAt(pieces[i], freshPieces[i]);
        const std::vector<Object*> places = g.places(tw().world());
        for (std::size_t i = 0; i < places.size(); ++i) expectAt(places[i], freshPlaces[i]);
    }
};

TEST_P(DragBoardTurn, AHeldPieceStaysUnderTheFingerAndIfRejectedGoesToItsNewHome) {
    Object* piece = g.rightDrops(tw().world()).front().first;
    const Vec2 finger = at(piece) + Vec2{30, 20};
    tw().down(at(piece));
    tw().move(finger);
    turn();
    expectAt(piece, finger);
    expectLaidOutAsFresh(piece);

    const Vec2 moved = turned * 0.5f + Vec2{7, 9};
    tw().move(moved);
    expectAt(piece, moved);
    tw().up({turned.x - 5, 5});  // the bottom right corner: no place there
    expectAt(piece, freshHome(piece));
    EXPECT_FALSE(tw().played("Sonidos/Drag/acierto"));
}

TEST_P(DragBoardTurn, PlacedPiecesStayPlacedTheRestFitTheNewPlacesAndTheStarPopsOnThroughATurn) {
    auto drops = g.rightDrops(tw().world());
    tw().drag(at(drops[0].first), at(drops[0].second));
    ASSERT_TRUE(tw().played("Sonidos/Drag/acierto"));
    turn();
    tw().advance(1);  // the place's answer, if it has one, settles
    EXPECT_FALSE(drops[0].first->activeSelf());
    expectLaidOutAsFresh();

    for (std::size_t d = 1; d < drops.size(); ++d)
        tw().drag(at(drops[d].first), at(drops[d].second));
    EXPECT_FALSE(tw().played("Sonidos/Drag/fallo"));
    engine::Animator* star = g.game(tw().world()).animatorStars[0];
    ASSERT_TRUE(star->enabled());

    tw().advance(0.2f);  // the star is growing as the device turns back
    const float growing = star->object().localScale.x;
    turn();
    tw().advance(1);
    EXPECT_GT(growing, 0);
    EXPECT_FLOAT_EQ(star->object().localScale.x, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Games, DragBoardTurn,
    ::testing::Values(TurnCase{&kCounting, {1280, 720}}, TurnCase{&kCounting, {1024, 768}},
                      TurnCase{&kSizeOrder, {1280, 720}}, TurnCase{&kSizeOrder, {1024, 768}},
                      TurnCase{&kPatterns, {1280, 720}}, TurnCase{&kPatterns, {1024, 768}}),
    [](const auto& info) {
        return std::string(info.param.game->scene) + "_" + std::to_string(int(info.param.screen.x));
    });

}  // namespace
