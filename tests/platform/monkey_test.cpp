/*
 * Runs the random event player against small worlds and checks its result, its log and its crash
 * message. Random numbers come from one shared generator, so each test seeds it before the run to
 * get the same events again. The first test uses the session scenes and compares whole dumps. The
 * others load a scene with a single huge button, so that an early event sets off a chosen failure.
 */
#include "platform/monkey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>

#include "app/ui_build.h"
#include "engine/random.h"
#include "platform/dump.h"
#include "tests/platform/json_check.h"
#include "tests/platform/session_scene.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

// A monkey run in a fresh world on the session scenes; returns its dump.
std::string monkeyDump(std::uint32_t seed, int events, int* result = nullptr) {
    TestWorld tw({.appScenes = false});
    testing_support::registerSessionScenes(tw.world());
    engine::Random::seed(seed);
    tw.load(testing_support::kSessionHome);
    int r = platform::runMonkey(tw.world(), tw.driver(), events);
    if (result) *result = r;
    std::ostringstream out;
    platform::writeDump(tw.world(), out);
    // Each world has its own settings folder, and the log names it.
    std::string dump = out.str();
    // Without this swap two runs of one seed would differ by their folder names alone, and the
    // comparison of dumps would fail.
    const std::string dir = tw.dataDir().string();
    for (auto at = dump.find(dir); at != std::string::npos; at = dump.find(dir, at))
        dump.replace(at, dir.size(), "DATA");
    return dump;
}

TEST(Monkey, SameSeedSameRunAndItGoesDeep) {
    // Starts at a value other than 0, so the 0 expected below must come from the run.
    int result = -1;
    std::string first = monkeyDump(7, 300, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(first, monkeyDump(7, 300));
    // Guards against a dump that stays the same whatever the events do.
    EXPECT_NE(first, monkeyDump(8, 300));
    EXPECT_TRUE(testing_support::isValidJson(first));
    // It found the buttons: played, went to the other scene and quit at least once.
    EXPECT_NE(first.find(R"("plays":)"), std::string::npos);
    EXPECT_NE(first.find(R"("clip":"Sonidos/click")"), std::string::npos);
    EXPECT_NE(first.find("monkey: the app quit; starting it again"), std::string::npos);
}

// A full-screen button that runs the given action.
void registerTrap(TestWorld& tw, std::function<void(engine::Object& canvas)> action) {
    // The action is copied into both lambdas because the button calls it after this function has
    // returned. The canvas is held by reference, so the action may run only while the scene is
    // loaded.
    tw.world().registerScene("Trap", [action](engine::World& w) {
        engine::Object& canvas = app::ui::canvas(w, "Canvas");
        app::ui::button(canvas, "Everywhere", {0, 0}, {4000, 4000}, "",
                        [&canvas, action] { action(canvas); });
    });
    tw.load("Trap");
}

TEST(Monkey, ReportsTheEventThatBrokeAnInvariant) {
    TestWorld tw({.appScenes = false});
    registerTrap(tw, [](engine::Object& canvas) {
        // The button is the canvas's only child. A position that is not a number is the broken
        // invariant.
        canvas.child(0)->rect()->anchoredPosition.x = std::numeric_limits<float>::quiet_NaN();
    });
    engine::Random::seed(3);
    int failed = platform::runMonkey(tw.world(), tw.driver(), 50);
    EXPECT_GE(failed, 1);
    // The result is the number of the failing event, and 0 stands for a clean run. Staying below
    // 50 shows that the run stopped early.
    EXPECT_LT(failed, 50);
}

TEST(MonkeyDeathTest, ACrashNamesTheEvent) {
    // In this style the child process starts the test program afresh and runs this test up to the
    // death check, so the scene and the seed are set up again there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TestWorld tw({.appScenes = false});
    registerTrap(tw, [](engine::Object&) { std::abort(); });
    engine::Random::seed(3);
    EXPECT_DEATH(platform::runMonkey(tw.world(), tw.driver(), 50),
                 "monkey: crashed at event [0-9]+");
}

// The sanitizers end the process themselves on undefined behaviour.
TEST(MonkeyDeathTest, ASanitizerAbortNamesTheEvent) {
#ifndef __SANITIZE_ADDRESS__
    // Skipping also returns from the test, so the rest runs only in a build with the address
    // sanitizer. The overflow itself needs the undefined behaviour sanitizer in that same build.
    GTEST_SKIP() << "only the sanitizer build stops on an overflow";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TestWorld tw({.appScenes = false});
    registerTrap(tw, [](engine::Object&) {
        // Volatile keeps the compiler from working out the sum or dropping it, so the overflow
        // happens at run time.
        volatile int count = std::numeric_limits<int>::max();
        count = count + 1;
    });
    engine::Random::seed(3);
    EXPECT_DEATH(platform::runMonkey(tw.world(), tw.driver(), 50),
                 "monkey: crashed at event [0-9]+");
}

}  // namespace
