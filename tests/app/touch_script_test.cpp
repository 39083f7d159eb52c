/*
 * Drives the touch hub with simulated fingers and checks which begin, move and end events it
 * raises in each frame. The fixture's scene holds the hub and a listener, which turns every event
 * into a line of text and appends it to the list that gHeard points at, so a test compares a frame
 * with a list of strings. The last test uses a TouchEvent alone, to pin down handler order and
 * what happens to changes made while it is raising.
 */
#include "app/touch_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.h"
#include "tests/support/test_world.h"

namespace {

using app::TouchRecord;
using app::TouchScript;
using testing_support::TestWorld;

// Set to the running fixture's list before the scene loads and back to null in TearDown, so an
// event raised while the world is torn down is dropped instead of written to a dead vector.
std::vector<std::string>* gHeard = nullptr;

std::string describe(const char* kind, const TouchRecord& r) {
    return std::string(kind) + " " + std::to_string(r.fingerId) + " " +
           std::to_string(int(r.position.x)) + "," + std::to_string(int(r.position.y));
}

// Subscribes while active, as the drag games' controllers do.
class Listener : public engine::Component {
  public:
    // The events are static members of TouchScript and outlive this object, so its subscriptions
    // must go before it does. After onDisable this is a second removal, which does nothing.
    ~Listener() override { unsubscribe(); }

  protected:
    void onEnable() override {
        TouchScript::OnTouchBegin.add(this, [](const TouchRecord& r) { hear("begin", r); });
        TouchScript::OnTouchMove.add(this, [](const TouchRecord& r) { hear("move", r); });
        TouchScript::OnTouchEnd.add(this, [](const TouchRecord& r) { hear("end", r); });
    }
    void onDisable() override { unsubscribe(); }

  private:
    static void hear(const char* kind, const TouchRecord& r) {
        if (gHeard) gHeard->push_back(describe(kind, r));
    }
    void unsubscribe() {
        TouchScript::OnTouchBegin.remove(this);
        TouchScript::OnTouchMove.remove(this);
        TouchScript::OnTouchEnd.remove(this);
    }
};

struct TouchHub : ::testing::Test {
    TestWorld tw{{.appScenes = false}};
    std::vector<std::string> heard;

    void SetUp() override {
        gHeard = &heard;
        tw.world().registerScene("Touches", [](engine::World& world) {
            world.createRoot("TouchScript").add<TouchScript>();
            world.createRoot("Controller").add<Listener>();
        });
        tw.load("Touches");
    }
    void TearDown() override { gHeard = nullptr; }
    // What the hub raised during the next frame.
    std::vector<std::string> frame() {
        // Clearing first keeps the result to this one frame; input queued before the call is what
        // the step delivers.
        heard.clear();
        tw.step();
        return heard;
    }
    using Heard = std::vector<std::string>;
};

TEST_F(TouchHub, NoFingerRaisesNothing) {
    for (int i = 0; i < 5; ++i) EXPECT_EQ(frame(), Heard{});
}

TEST_F(TouchHub, AHeldFingerBeginsOnceThenIsSilentUntilItMovesOrLifts) {
    tw.driver().touchDown({100, 200}, 0);
    EXPECT_EQ(frame(), Heard{"begin 0 100,200"});
    for (int i = 0; i < 10; ++i) EXPECT_EQ(frame(), Heard{});
    tw.driver().touchMove({130, 210}, 0);
    EXPECT_EQ(frame(), Heard{"move 0 130,210"});
    EXPECT_EQ(frame(), Heard{});
    tw.driver().touchUp({130, 210}, 0);
    EXPECT_EQ(frame(), Heard{"end 0 130,210"});
    EXPECT_EQ(frame(), Heard{});
}

TEST_F(TouchHub, ACancelledTouchEndsLikeALiftedFinger) {
    tw.driver().touchDown({40, 50}, 3);
    frame();
    // The cancel carries no position, so the end event reports where the finger last was.
    tw.world().input.touchCancel(3);
    EXPECT_EQ(frame(), Heard{"end 3 40,50"});
}

TEST_F(TouchHub, TwoFingersEachGetTheirOwnEventsInOneFrame) {
    tw.driver().touchDown({10, 10}, 0);
    tw.driver().touchDown({500, 300}, 1);
    EXPECT_EQ(frame(), (Heard{"begin 0 10,10", "begin 1 500,300"}));
    tw.driver().touchMove({20, 15}, 0);
    tw.driver().touchMove({480, 310}, 1);
    EXPECT_EQ(frame(), (Heard{"move 0 20,15", "move 1 480,310"}));
    // Finger 0 is still down but does not move, so it adds nothing to this frame.
    tw.driver().touchUp({480, 310}, 1);
    EXPECT_EQ(frame(), Heard{"end 1 480,310"});
}

TEST_F(TouchHub, AnInactiveControllerHearsNothingAndOnceOnItsReturn) {
    engine::Object* controller = tw.find("Controller");
    controller->setActive(false);
    tw.driver().touchDown({10, 10}, 0);
    EXPECT_EQ(frame(), Heard{});
    tw.driver().touchUp({10, 10}, 0);
    // Lets the hub see the lift while the controller is still inactive, so that the next touch of
    // finger 0 is a new one.
    frame();

    controller->setActive(true);
    tw.driver().touchDown({60, 70}, 0);
    // A single line also shows that switching the controller off and on leaves one subscription,
    // not two.
    EXPECT_EQ(frame(), Heard{"begin 0 60,70"});
}

TEST(TouchEvent, HandlersRunInOrderAndChangesMadeDuringARaiseApplyFromTheNext) {
    app::TouchEvent event;
    std::vector<std::string> calls;
    int late = 0, gone = 0;
    // The addresses of calls, late and gone serve only as subscriber keys for add and remove.
    event.add(&calls, [&](const TouchRecord&) {
        calls.push_back("first");
        // True only in the first raise, just after this handler's own entry went in.
        if (calls.size() == 1) {
            event.add(&late, [&](const TouchRecord&) { calls.push_back("late"); });
            event.remove(&gone);
        }
    });
    event.add(&gone, [&](const TouchRecord&) { calls.push_back("gone"); });

    event.raise({});
    // The removed handler still runs in the raise that removed it, and the added one does not run
    // yet.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "gone"}));
    calls.clear();
    calls.push_back("-");  // keeps the first handler from subscribing again
    event.raise({});
    EXPECT_EQ(calls, (std::vector<std::string>{"-", "first", "late"}));

    event.remove(&calls);
    event.remove(&calls);  // not subscribed any more: nothing happens
    calls.clear();
    event.raise({});
    EXPECT_EQ(calls, std::vector<std::string>{"late"});
}

}  // namespace
