/*
 * Checks on which frame, and in what order, the scheduler resumes coroutines and timed calls. The
 * Steps component supplies small coroutines that append "name@frame" to its log, and the fixture
 * loads a scene holding one such component before each test. A test starts routines, steps the
 * world and compares the log, so a resume that is early, late, out of turn or missing shows up.
 * Frames last 1/60 s, which makes 0.1 s 6 frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.h"
#include "tests/support/test_world.h"

namespace {

using engine::Routine;
using testing_support::TestWorld;

// Notes when each step of its routines runs, in frames since the start.
class Steps : public engine::Component {
  public:
    std::vector<std::string> log;
    bool flag = false;

    // The name is taken by value because the coroutine keeps its own copy across the wait; a
    // reference to the caller's temporary string would dangle by then.
    Routine waitThen(std::string name, float seconds) {
        co_await engine::wait(seconds);
        note(name);
    }
    Routine twoWaits(std::string name, float first, float second) {
        co_await engine::wait(first);
        co_await engine::wait(second);
        note(name);
    }
    // Stops `victim` when it wakes.
    Routine stopper(float seconds) {
        co_await engine::wait(seconds);
        stopRoutine(victim);
        note("stopped");
    }
    // Read when the waiting routine wakes, so a test can fill it in after starting that routine.
    engine::RoutineId victim = 0;
    // Stops `victim` when it wakes, and starts another in its place.
    Routine replacer(float seconds) {
        co_await engine::wait(seconds);
        stopRoutine(victim);
        startRoutine(frames());
    }
    // Starts `count` routines when it wakes, then notes that it goes on.
    Routine spawner(float seconds, int count) {
        co_await engine::wait(seconds);
        for (int i = 0; i < count; ++i) startRoutine(waitThen("spawned" + std::to_string(i), 0));
        co_await engine::wait(seconds);
        note("spawner");
    }
    Routine unscaled(float seconds) {
        co_await engine::waitUnscaled(seconds);
        note("unscaled");
    }
    Routine frames() {
        // Runs inside startRoutine, before the first wait, so it bears the frame of the start.
        note("f0");
        co_await engine::nextFrame();
        note("f1");
        co_await engine::nextFrame();
        note("f2");
    }
    Routine untilFlag() {
        co_await engine::until([this] { return flag; });
        note("flag");
    }
    void note(const std::string& what) {
        log.push_back(what + "@" + std::to_string(world().time.frameCount));
    }
};

struct Routines : ::testing::Test {
    // Declared before w, which is initialised from it.
    TestWorld tw{{.appScenes = false}};
    engine::World& w = tw.world();
    Steps* steps = nullptr;
    void SetUp() override {
        w.registerScene("S", [](engine::World& world) { world.createRoot("O").add<Steps>(); });
        w.loadSceneNow("S");
        steps = w.findObjectOfType<Steps>();
    }
};

TEST_F(Routines, WaitsResumeOnTheRightFrame) {
    steps->startRoutine(steps->frames());
    // A wait of zero still gives up the current frame and resumes on the next.
    steps->startRoutine(steps->waitThen("zero", 0));
    steps->startRoutine(steps->waitThen("half", 0.5f));  // 30 frames of 1/60 s
    tw.step(31);
    EXPECT_EQ(steps->log, (std::vector<std::string>{"f0@0", "f1@1", "zero@1", "f2@2", "half@30"}));
}

TEST_F(Routines, SameMomentResumesInStartOrderWithTimedCalls) {
    steps->startRoutine(steps->waitThen("b", 0.3f));
    steps->invoke([this] { steps->note("call"); }, 0.3f);
    steps->startRoutine(steps->waitThen("a", 0.3f));
    tw.advance(0.3f);
    EXPECT_EQ(steps->log, (std::vector<std::string>{"b@18", "call@18", "a@18"}));
}

TEST_F(Routines, SameMomentResumesInStartOrderWhicheverFrameEachWaitedFrom) {
    // Resumes at frame 12 and waits 6 more, while b waits 18 from the start; both fall due at 18,
    // and a still goes first because it was started first.
    steps->startRoutine(steps->twoWaits("a", 0.2f, 0.1f));
    steps->startRoutine(steps->waitThen("b", 0.3f));
    steps->startRoutine(steps->twoWaits("c", 0.1f, 0.2f));
    steps->startRoutine(steps->waitThen("d", 0.3f));
    tw.advance(0.3f);
    EXPECT_EQ(steps->log, (std::vector<std::string>{"a@18", "b@18", "c@18", "d@18"}));
}

TEST_F(Routines, OneStoppedByAnotherDueWithItNeverResumes) {
    // The stopper comes first in start order, so the victim is still waiting for its turn in frame
    // 6 when it is stopped.
    steps->startRoutine(steps->stopper(0.1f));
    steps->victim = steps->startRoutine(steps->waitThen("victim", 0.1f));
    steps->invoke([this] { steps->note("call"); }, 0.1f);
    tw.advance(0.2f);
    EXPECT_EQ(steps->log, (std::vector<std::string>{"stopped@6", "call@6"}));
}

TEST_F(Routines, OneStartedInPlaceOfAStoppedOneDueWithItWaitsItsOwnTurn) {
    steps->startRoutine(steps->replacer(0.1f));
    // The replacement notes f0 during frame 6 as it starts, then must wait for frame 7 even though
    // the routine it replaces was due in frame 6.
    steps->victim = steps->startRoutine(steps->waitThen("victim", 0.1f));
    tw.advance(0.2f);
    EXPECT_EQ(steps->log, (std::vector<std::string>{"f0@6", "f1@7", "f2@8"}));
}

TEST_F(Routines, AnIdKeptAfterItsRoutineEndedNamesNoOther) {
    auto ended = steps->startRoutine(steps->waitThen("ended", 0));
    auto stopped = steps->startRoutine(steps->waitThen("stopped", 0.1f));
    steps->stopRoutine(stopped);
    tw.step();
    // These take the slots the two left.
    auto first = steps->startRoutine(steps->waitThen("first", 0.1f));
    auto second = steps->startRoutine(steps->waitThen("second", 0.1f));
    EXPECT_NE(first, ended);
    EXPECT_NE(second, stopped);
    EXPECT_FALSE(w.scheduler().isRunning(ended));
    EXPECT_FALSE(w.scheduler().isRunning(stopped));
    // Stale ids must do nothing here, or they would stop the routines now in those slots.
    steps->stopRoutine(ended);
    steps->stopRoutine(stopped);
    EXPECT_TRUE(w.scheduler().isRunning(first));
    tw.advance(0.2f);
    EXPECT_EQ(steps->log, (std::vector<std::string>{"ended@1", "first@7", "second@7"}));
}

TEST_F(Routines, WhatIsDueResumesWhileResumesAndCallsStartManyMore) {
    // Enough to move the scheduler's entries more than once, from a routine and from a call.
    constexpr int kMany = 300;
    steps->startRoutine(steps->spawner(0.1f, kMany));
    steps->invoke(
        [this] {
            // These wait until frame 66, past the 15 frames run here, so they add load but no log
            // lines.
            for (int i = 0; i < kMany; ++i) steps->startRoutine(steps->waitThen("called", 1));
            steps->note("call");
        },
        0.1f);
    steps->startRoutine(steps->twoWaits("after", 0.1f, 0.1f));
    tw.advance(0.25f);
    // 300 spawned notes, plus one each from the call, the spawner and "after".
    ASSERT_EQ(steps->log.size(), 3u + kMany);
    EXPECT_EQ(steps->log.front(), "call@6");
    EXPECT_EQ(steps->log[1], "spawned0@7");
    EXPECT_EQ(steps->log[kMany], "spawned299@7");
    EXPECT_EQ(steps->log[kMany + 1], "spawner@12");
    EXPECT_EQ(steps->log[kMany + 2], "after@12");
}

TEST_F(Routines, ScaledAndUnscaledTime) {
    // At half speed 0.5 scaled seconds take 1 real second, 60 frames; the unscaled wait takes 30.
    w.time.timeScale = 0.5f;
    steps->startRoutine(steps->waitThen("scaled", 0.5f));
    steps->startRoutine(steps->unscaled(0.5f));
    tw.advance(1.0f);
    EXPECT_EQ(steps->log, (std::vector<std::string>{"unscaled@30", "scaled@60"}));
}

TEST_F(Routines, StopOneStopAllAndDeactivationEndRoutines) {
    auto id = steps->startRoutine(steps->waitThen("stopped", 0.1f));
    steps->startRoutine(steps->waitThen("kept", 0.1f));
    steps->stopRoutine(id);
    tw.advance(0.2f);
    steps->startRoutine(steps->waitThen("all", 0.1f));
    steps->stopAllRoutines();
    steps->startRoutine(steps->waitThen("deactivated", 0.1f));
    steps->invoke([this] { steps->note("invoke"); }, 0.1f);
    steps->object().setActive(false);
    // Switching back on does not revive what the switching off ended.
    steps->object().setActive(true);
    tw.advance(0.5f);
    EXPECT_EQ(steps->log, (std::vector<std::string>{"kept@6"}));
}

TEST_F(Routines, RepeatingCallsAndConditions) {
    // First after 6 frames, then every 12: 6, 18, 30.
    steps->invokeRepeating([this] { steps->note("tick"); }, 0.1f, 0.2f);
    steps->startRoutine(steps->untilFlag());
    tw.advance(0.5f);
    // Set after frame 30 has run, so the condition is first found true in frame 31.
    steps->flag = true;
    tw.step();
    steps->cancelInvokes();
    EXPECT_FALSE(steps->isInvoking());
    tw.advance(0.5f);
    EXPECT_EQ(steps->log, (std::vector<std::string>{"tick@6", "tick@18", "tick@30", "flag@31"}));
}

TEST_F(Routines, EndingOneComponentsRoutinesAndCallsLeavesAnothers) {
    Steps& other = w.createRoot("P").add<Steps>();
    steps->startRoutine(steps->waitThen("mine", 0.1f));
    other.startRoutine(other.waitThen("theirs", 0.1f));
    steps->invokeRepeating([this] { steps->note("my tick"); }, 0.1f, 0.1f);
    // A call that ends its own object's calls while it runs.
    other.invoke([&other] { other.object().setActive(false); }, 0.05f);
    other.invoke([&other] { other.note("never"); }, 0.2f);
    // Ends "mine" but not the repeating call, which ticks at frame 6; cancelInvokes then stops the
    // tick due at 12.
    steps->stopAllRoutines();
    tw.advance(0.1f);
    EXPECT_TRUE(steps->isInvoking());
    EXPECT_FALSE(other.isInvoking());
    steps->cancelInvokes();
    tw.advance(0.3f);
    EXPECT_EQ(steps->log, (std::vector<std::string>{"my tick@6"}));
    EXPECT_TRUE(other.log.empty());
}

}  // namespace
