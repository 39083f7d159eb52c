#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_helper.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/ui_rect.h"
#include "games/goose/dice.h"
#include "games/goose/dice_swipe_control.h"
#include "games/goose/die_board.h"
#include "games/goose/gm.h"
#include "tests/support/test_world.h"

namespace {

using engine::Quat;
using engine::Vec3;
using games::Dice;
using games::DiceSwipeControl;
using games::GM;
using testing_support::TestWorld;
namespace die_board = games::die_board;

constexpr float kFrame = 1 / 60.f;

struct GooseDie : ::testing::Test {
    TestWorld tw;
    GM* gm = nullptr;

    void open(int players, unsigned seed = 4) {
        GM::_nJugadores = players;
        engine::Random::seed(seed);
        tw.load("Game4_Oca");
        tw.step();
        gm = GM::instance;
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(throwObject(), nullptr);
        ASSERT_NE(Dice::Instance, nullptr);
    }
    DiceSwipeControl* throwObject() const { return DiceSwipeControl::Instance; }
    engine::Object& die() const { return Dice::Instance->object(); }
    engine::Object& cameraPoint() { return *tw.find("CamaraDado"); }
    engine::Camera& lens() { return *tw.find("CamaraDado/Lente")->get<engine::Camera>(); }
    void tapTheDie() {
        const engine::Bounds b = throwObject()->object().rect()->worldBounds();
        tw.tap((b.min.xy() + b.max.xy()) * 0.5f);
    }
    // Runs frames until the board takes the throw up; false if it does not within the time.
    bool untilTakenUp(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            if (!gm->throwAwaited()) return true;
            tw.step();
        }
        return !gm->throwAwaited();
    }
    bool onTheBoard(Vec3 p) const {
        const float half = die_board::kInside / 2;
        const Vec3 d = p - die_board::kPlace;
        return std::abs(d.x) < half && std::abs(d.z) < half && d.y > 0 && d.y < die_board::kDie;
    }
};

// The die's local axis that points up, for each value, and the face picture shown there.
TEST_F(GooseDie, EachFaceUpReadsItsValueAndShowsItsPipsATiltedDieReadsNothing) {
    open(2);
    Dice::pararGiro();
    struct Case {
        Quat turn;
        int value;
    };
    const Case cases[] = {
        {Quat::euler(-90, 0, 0), 5},  // +z up
        {Quat::euler(90, 0, 0), 2},   // -z up
        {Quat{}, 3},                  // +y up
        {Quat::euler(180, 0, 0), 4},  // -y up
        {Quat::euler(0, 0, 90), 6},   // +x up
        {Quat::euler(0, 0, -90), 1},  // -x up
        {Quat::euler(0, 0, 50), 6},   // +y and +x both near enough up: the later test wins
        {Quat::axisAngle(cross(Vec3{1, 1, 1}, {0, 1, 0}), 54.7356f), 0},  // on a corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        die().setRotation(c.turn);
        EXPECT_EQ(Dice::Instance->GetDiceCount(), c.value);
        if (c.value == 0) continue;
        // The face whose picture looks up is the one the reading names.
        std::string top;
        for (const auto& face : die().children())
            if (face->rotation().rotate({0, 1, 0}).y > 0.6f) top = face->name;
        EXPECT_EQ(top, "Cara" + std::to_string(c.value));
    }
}

TEST_F(GooseDie, TheDieHoversSpinningInTheMiddleOfItsFrameUntilThrown) {
    open(2);
    const Vec3 at = die().position();
    const Quat before = die().rotation();
    tw.step();
    // 200 degrees a second about x, -200 about y and z: a turn of about 5.8 degrees a frame.
    const Quat step = before.inverse() * die().rotation();
    EXPECT_NEAR(2 * std::acos(std::min(1.f, std::abs(step.w))) * 180 / 3.14159265f,
                200 * std::sqrt(3.f) * kFrame, 0.3f);
    tw.advance(2);
    EXPECT_NEAR(die().position().y, at.y, 1e-3f);
    EXPECT_FALSE(tw.played("Sonidos/sonidoAlCaer")) << "nothing knocks a hovering die";
    EXPECT_EQ(die().position(), cameraPoint().position());

    // The die camera shows it in the die-throw object's frame.
    EXPECT_TRUE(lens().enabled());
    const engine::Vec2 screen = tw.world().device.screenSize;
    const engine::Bounds b = throwObject()->object().rect()->worldBounds();
    const Vec3 s = lens().worldToScreenPoint(die().position(), screen);
    EXPECT_NEAR(s.x, (b.min.x + b.max.x) / 2, 1);
    EXPECT_NEAR(s.y, (b.min.y + b.max.y) / 2, 1);
    EXPECT_LT(lens().rect.width, 0.2f);
}

TEST_F(GooseDie, ATapThrowsOnceWithTheBellAndTheComputersDieRefusesTaps) {
    open(1);
    tapTheDie();
    EXPECT_EQ(tw.timesPlayed("Sonidos/bell"), 1);
    EXPECT_FALSE(throwObject()->unaVez);
    EXPECT_TRUE(throwObject()->lanzado());
    EXPECT_FALSE(Dice::girando);
    tw.step();
    tapTheDie();
    EXPECT_EQ(tw.timesPlayed("Sonidos/bell"), 1) << "a second tap does nothing";
    ASSERT_TRUE(untilTakenUp(10));
    EXPECT_GE(throwObject()->diceCount, 1);
    EXPECT_LE(throwObject()->diceCount, 6);
    EXPECT_TRUE(tw.played("Sonidos/sonidoAlCaer"));

    // The computer's turn: its die does not answer the child.
    open(1);
    gm->turno = 1;
    const int bells = tw.timesPlayed("Sonidos/bell");
    tapTheDie();
    EXPECT_EQ(tw.timesPlayed("Sonidos/bell"), bells);
    EXPECT_TRUE(throwObject()->unaVez);
    EXPECT_FALSE(throwObject()->lanzado());
    EXPECT_TRUE(Dice::girando);
}

// The die falls by itself; the value goes to the board only once it rests and the camera is
// over the board, 25 above the die.
TEST_F(GooseDie, TheValueComesAfterTheDieRestsAndTheCameraIsOverTheBoard) {
    open(2);
    tapTheDie();
    const Vec3 home = cameraPoint().position();
    tw.advance(0.5f);
    auto* body = die().get<engine::Rigidbody>();
    EXPECT_GT(body->velocity().length(), 0.05f) << "still falling after half a second";
    EXPECT_EQ(cameraPoint().position(), home) << "the camera waits for the die";
    EXPECT_EQ(lens().rect, engine::Viewport{}) << "the whole screen shows the throw";
    bool flying = false;
    Vec3 camera, dieAt;
    int read = 0;
    while (gm->throwAwaited() && tw.world().time.time < 20) {
        camera = cameraPoint().position();
        dieAt = die().position();
        read = Dice::Instance->diceCount;
        tw.step();
        if (!flying && !(cameraPoint().position() == home)) {
            flying = true;
            EXPECT_LE(body->velocity().length(), 0.05f) << "the camera flies once the die rests";
        }
    }
    ASSERT_FALSE(gm->throwAwaited());
    EXPECT_TRUE(flying);
    EXPECT_TRUE(onTheBoard(dieAt));
    const Vec3 over{die_board::kPlace.x, dieAt.y + 25, die_board::kPlace.z};
    EXPECT_LT((camera - over).length(), 0.5f) << "the camera was over the board";
    EXPECT_EQ(read, throwObject()->diceCount) << "read once a frame before, the same";
    EXPECT_EQ(gm->numero_dado, throwObject()->diceCount);
    tw.step();
    EXPECT_FALSE(lens().enabled()) << "the board's own camera is back";
    EXPECT_EQ(cameraPoint().position(), home) << "ready for the next die";
}

// A die that comes to rest with no face up is never reported: it is bumped until one is.
TEST_F(GooseDie, ADieRestingOnAnEdgeIsBumpedUntilAFaceIsUp) {
    open(2);
    tapTheDie();
    // Held on a corner: it lands and rests so.
    auto* body = die().get<engine::Rigidbody>();
    die().setRotation(Quat::axisAngle(cross(Vec3{1, 1, 1}, {0, 1, 0}), 54.7356f));
    body->setConstraints(engine::FreezeRotation);
    tw.advance(4);
    EXPECT_TRUE(gm->throwAwaited());
    EXPECT_TRUE(tw.logged("DiceSwipeControl: no face up, the die is bumped"));
    body->setConstraints(0);
    ASSERT_TRUE(untilTakenUp(10));
    EXPECT_GE(gm->numero_dado, 1);
    EXPECT_LE(gm->numero_dado, 6);
}

// One throw on a fresh board, released a seed-chosen moment after the die appears.
struct Throw {
    int value = 0;        // 0: never taken up
    float seconds = 0;    // from the release to the value
    Vec3 rest;            // where the die was, from the board's centre
    bool bumped = false;  // it rested once with no face up
};

Throw seededThrow(unsigned seed) {
    TestWorld tw;
    GM::_nJugadores = 2;
    engine::Random::seed(seed);
    tw.load("Game4_Oca");
    tw.advance(0.05f + 0.1f * float(seed % 7));  // the child taps sooner or later
    Throw t;
    if (!DiceSwipeControl::Instance || !GM::instance) return t;
    DiceSwipeControl::Instance->lanzarDado();
    const double released = tw.world().time.time;
    GM& gm = *GM::instance;
    while (gm.throwAwaited() && tw.world().time.time < released + 30) {
        if (Dice::Instance) t.rest = Dice::Instance->object().position() - die_board::kPlace;
        tw.step();
    }
    if (gm.throwAwaited()) return t;
    t.value = gm.numero_dado;
    t.bumped = tw.logged("DiceSwipeControl: no face up, the die is bumped");
    t.seconds = float(tw.world().time.time - released);
    return t;
}

// Many seeded throws: each die rests on the board and gives a value; every value comes up.
TEST(GooseDieThrows, SeededThrowsRestOnTheBoardAndGiveEveryValue) {
    std::array<int, 7> seen{};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        const Throw t = seededThrow(seed);
        ASSERT_GE(t.value, 1);
        ASSERT_LE(t.value, 6);
        EXPECT_LT(std::max(std::abs(t.rest.x), std::abs(t.rest.z)), die_board::kInside / 2);
        EXPECT_GT(t.rest.y, 0);
        EXPECT_LT(t.rest.y, die_board::kDie);
        ++seen[t.value];
    }
    for (int v = 1; v <= 6; ++v) EXPECT_GT(seen[v], 0) << v;
}

// The figures of 200 throws (simulated time): run with --gtest_also_run_disabled_tests.
TEST(GooseDieThrows, DISABLED_Measure) {
    std::vector<float> seconds;
    std::array<int, 7> seen{};
    int bumped = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        const Throw t = seededThrow(seed);
        ASSERT_GE(t.value, 1) << seed;
        seconds.push_back(t.seconds);
        ++seen[t.value];
        bumped += t.bumped;
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("release to value: median %.2f s, max %.2f s\n", (seconds[99] + seconds[100]) / 2,
                seconds.back());
    for (int v = 1; v <= 6; ++v) std::printf("value %d: %d of 200\n", v, seen[v]);
    std::printf("bumped with no face up: %d of 200\n", bumped);
}

}  // namespace
