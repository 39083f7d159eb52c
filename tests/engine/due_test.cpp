// What a still window may sleep through: the world says when it next has something to do.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/world.h"
#include "tests/support/test_world.h"

namespace {

using engine::Routine;
using testing_support::TestWorld;

// Infinity stands for "nothing is waiting", and being an exact value it can be compared with
// EXPECT_EQ.
constexpr double kNever = std::numeric_limits<double>::infinity();

// Offers one routine for each kind of wait, so a test can choose what the world has pending. The
// waited flag is set only after the scaled wait has resumed, which proves the routine ran on and
// was not merely dropped.
class Waiter : public engine::Component {
  public:
    int fixedSteps = 0;
    bool waited = false;
    Routine waitFor(float seconds) {
        co_await engine::wait(seconds);
        waited = true;
    }
    Routine waitUnscaledFor(float seconds) { co_await engine::waitUnscaled(seconds); }
    Routine waitFrame() { co_await engine::nextFrame(); }

  protected:
    void fixedUpdate() override { ++fixedSteps; }
};

struct Due : ::testing::Test {
    TestWorld tw{{.appScenes = false}};
    // Bound from tw, so it has to be declared after it: members are initialised in the order they
    // are declared.
    engine::World& w = tw.world();
    Waiter* waiter = nullptr;
    void SetUp() override {
        w.registerScene("S", [](engine::World& world) { world.createRoot("O").add<Waiter>(); });
        w.loadSceneNow("S");
        // A component that has not started yet makes the world due at once, so one frame runs
        // first. Without it every test here would begin from 0 instead of from a world at rest.
        tw.step();
        waiter = w.findObjectOfType<Waiter>();
    }
};

TEST_F(Due, NothingWaitingIsNeverDue) {
    EXPECT_EQ(w.secondsUntilDue(), kNever);
}

// Each case starts one thing under its own time scale and states when, in real seconds, the world
// should next wake. A wait of 2 game seconds at scale 0.5 takes 2 / 0.5 = 4 real ones, and at
// scale 0 it never ends. The repeating call is due at its first delay of 3, not at its interval of
// 0.1, and a looping sound has no end to wait for.
TEST_F(Due, TheSoonestRoutineTimedCallOrSoundInUnscaledSeconds) {
    auto clip = std::make_shared<engine::Sound>();
    clip->length = 1.25f;
    struct Case {
        const char* what;
        float timeScale;
        std::function<void()> start;
        double due;
    };
    const std::vector<Case> cases{
        {"a wait", 1, [&] { waiter->startRoutine(waiter->waitFor(2)); }, 2},
        {"a wait at half speed", 0.5f, [&] { waiter->startRoutine(waiter->waitFor(2)); }, 4},
        {"a wait with time stopped", 0, [&] { waiter->startRoutine(waiter->waitFor(2)); }, kNever},
        {"an unscaled wait, time stopped", 0,
         [&] { waiter->startRoutine(waiter->waitUnscaledFor(0.5f)); }, 0.5},
        {"a timed call", 1, [&] { waiter->invoke([] {}, 1.5f); }, 1.5},
        {"a repeating call", 1, [&] { waiter->invokeRepeating([] {}, 3, 0.1f); }, 3},
        {"a frame wait", 1, [&] { waiter->startRoutine(waiter->waitFrame()); }, 0},
        {"a sound", 1, [&] { w.audio.play(clip, 1, false, "O", w.time.unscaledTime); }, 1.25},
        {"a looping sound", 1, [&] { w.audio.play(clip, 1, true, "O", w.time.unscaledTime); },
         kNever},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The scale is set before the start, so both the start and the question that follows see
        // the same clock.
        w.time.timeScale = c.timeScale;
        c.start();
        double due = w.secondsUntilDue();
        // Infinity minus infinity is NaN, which lies within no tolerance, so the endless cases
        // need an exact comparison.
        if (std::isinf(c.due))
            EXPECT_EQ(due, kNever);
        else
            EXPECT_NEAR(due, c.due, 1e-4);
        // Whatever is left over would be the soonest thing in the next case. The scale goes back
        // to 1 before time advances, and 2 seconds outlast the 1.25 second clip.
        waiter->stopAllRoutines();
        waiter->cancelInvokes();
        w.time.timeScale = 1;
        tw.advance(2);  // the sound ends
    }
}

TEST_F(Due, TimePassingBringsTheDueMomentCloser) {
    waiter->startRoutine(waiter->waitFor(1));
    tw.advance(0.25f);
    EXPECT_NEAR(w.secondsUntilDue(), 0.75, 1e-4);
    // 1.25 seconds have now passed in all, beyond the 1 second wait, so the routine has finished
    // and nothing else is pending.
    tw.advance(1);
    EXPECT_EQ(w.secondsUntilDue(), kNever);
}

// The frame after a long sleep sees all the time slept: what was due then runs, but the fixed
// steps do not replay every 0.02 s of it.
TEST_F(Due, TheFrameAfterALongSleepResumesWhatIsDueWithoutReplayingFixedSteps) {
    waiter->startRoutine(waiter->waitFor(50));
    int before = waiter->fixedSteps;
    // One single frame of 100 seconds. At 0.02 s a step, a full replay would be 5000 fixed steps;
    // the bounds below let through only 5 to 8.
    w.frame(100);
    EXPECT_TRUE(waiter->waited);
    EXPECT_LE(waiter->fixedSteps - before, 8);
    EXPECT_GE(waiter->fixedSteps - before, 5) << "a stalled frame's steps still run";
}

TEST_F(Due, AFingerDownOrAStartToRunIsDueAtOnce) {
    w.input.touchDown(0, {10, 10});
    // The touch is only queued here and no frame has seen it yet, but it already counts as work to
    // do.
    EXPECT_EQ(w.secondsUntilDue(), 0);
    tw.step();
    EXPECT_EQ(w.secondsUntilDue(), 0);  // held
    w.input.touchUp(0, {10, 10});
    // Two frames, so that the one reporting the lifted finger is over as well.
    tw.step(2);
    EXPECT_EQ(w.secondsUntilDue(), kNever);

    engine::Object& late = w.createRoot("Late");
    auto& c = late.add<Waiter>();
    // A component added between frames still has its start to run, and that alone makes the world
    // due now.
    EXPECT_EQ(w.secondsUntilDue(), 0);
    tw.step();
    EXPECT_EQ(w.secondsUntilDue(), kNever);
    // Disabled before its start, it waits for nothing.
    c.setEnabled(false);
    late.add<Waiter>().setEnabled(false);
    EXPECT_EQ(w.secondsUntilDue(), kNever);
}

TEST_F(Due, AnAnimationKeepsFramesComingUntilItEnds) {
    auto& animator = waiter->object().add<engine::Animator>();
    // A pose that holds still for its first half: nothing new drawn, yet it is not over.
    animator.addState("Hold", {1, false, [](engine::Object& o, float t) {
                                   o.setLocalPosition({t < 0.5f ? 0 : t, 0, 0});
                               }});
    animator.play("Hold");
    tw.step();
    EXPECT_EQ(w.secondsUntilDue(), 0);
    tw.advance(0.5f);
    EXPECT_EQ(w.secondsUntilDue(), 0);
    // Together with the 0.5 before it this makes 1.1, past the state's length of 1, and as it does
    // not loop the animation is over.
    tw.advance(0.6f);
    EXPECT_EQ(w.secondsUntilDue(), kNever);
}

// The scenes the app starts in, once their first moments are over, leave the window asleep.
TEST(StillScenes, SleepOnceSettled) {
    for (const char* scene : {"MainMenu", "Game2_Memory", "Game8_Puzzle", "ParentalScreen"}) {
        SCOPED_TRACE(scene);
        // A new world for each scene, built with the default options so that the app's own scenes
        // are registered.
        TestWorld tw;
        tw.load(scene);
        tw.advance(5);
        // More than a second is enough: a settled scene may still have something planned for
        // later, so infinity is not demanded.
        EXPECT_GT(tw.world().secondsUntilDue(), 1.0);
    }
}

}  // namespace
