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
    engine::RoutineId victim = 0;
    Routine unscaled(float seconds) {
        co_await engine::waitUnscaled(seconds);
        note("unscaled");
    }
    Routine frames() {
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
    steps->startRoutine(steps->twoWaits("a", 0.2f, 0.1f));
    steps->startRoutine(steps->waitThen("b", 0.3f));
    steps->startRoutine(steps->twoWaits("c", 0.1f, 0.2f));
    steps->startRoutine(steps->waitThen("d", 0.3f));
    tw.advance(0.3f);
    EXPECT_EQ(steps->log, (std::vector<std::string>{"a@18", "b@18", "c@18", "d@18"}));
}

TEST_F(Routines, OneStoppedByAnotherDueWithItNeverResumes) {
    steps->startRoutine(steps->stopper(0.1f));
    steps->victim = steps->startRoutine(steps->waitThen("victim", 0.1f));
    steps->invoke([this] { steps->note("call"); }, 0.1f);
    tw.advance(0.2f);
    EXPECT_EQ(steps->log, (std::vector<std::string>{"stopped@6", "call@6"}));
}

TEST_F(Routines, ScaledAndUnscaledTime) {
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
    steps->object().setActive(true);
    tw.advance(0.5f);
    EXPECT_EQ(steps->log, (std::vector<std::string>{"kept@6"}));
}

TEST_F(Routines, RepeatingCallsAndConditions) {
    steps->invokeRepeating([this] { steps->note("tick"); }, 0.1f, 0.2f);
    steps->startRoutine(steps->untilFlag());
    tw.advance(0.5f);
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
