/*
 * Pins down the order in which components are woken, enabled, started, updated and destroyed, and
 * how objects are found and copied. Recorder components append each callback to one shared list,
 * and the tests compare that list with the expected sequence. Waking and enabling happen as soon
 * as an object goes live, while starting, updating and the real removal of destroyed objects wait
 * for a frame. Most tests therefore load a scene, step, clear the list and then look only at what
 * their own action adds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/template.h"
#include "engine/world.h"
#include "tests/support/test_world.h"

namespace {

using engine::Component;
using engine::Object;
using testing_support::TestWorld;

// Shared by every Recorder in the program, so it outlives a single test and is emptied in SetUp.
std::vector<std::string> calls;

// Records every callback with its object's name.
class Recorder : public Component {
  protected:
    void note(const char* what) { calls.push_back(object().name + ":" + what); }
    void awake() override { note("wake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    // A string_view need not end in a zero byte, so the text is copied into a string first. That
    // temporary lives until note returns.
    void onMessage(std::string_view m) override { note(std::string(m).c_str()); }
};

struct Lifecycle : ::testing::Test {
    TestWorld tw{{.appScenes = false}};
    engine::World& w = tw.world();
    void SetUp() override {
        calls.clear();
        w.registerScene("Two", [](engine::World& world) {
            world.createRoot("A").add<Recorder>();
            Object& b = world.createRoot("B");
            b.add<Recorder>();
            // Has no Recorder and is inactive, so it must add nothing to the expected sequences.
            b.addChild("Hidden").setActive(false);
        });
        w.registerScene("Empty", [](engine::World& world) { world.createRoot("E"); });
    }
};

TEST_F(Lifecycle, SceneLoadWakesAndEnablesEveryObjectBeforeAnyStart) {
    w.loadSceneNow("Two");
    // Waking and enabling go object by object, A completely before B. The frame that follows goes
    // phase by phase instead: all starts, then all updates, then all late updates.
    EXPECT_EQ(calls, (std::vector<std::string>{"A:wake", "A:enable", "B:wake", "B:enable"}));
    calls.clear();
    tw.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"A:start", "B:start", "A:update", "B:update",
                                               "A:late", "B:late"}));
}

TEST_F(Lifecycle, DeactivationDisablesAndReactivationEnables) {
    w.loadSceneNow("Two");
    tw.step();
    calls.clear();
    w.find("A")->setActive(false);
    tw.step();
    w.find("B")->sendMessage("hello");
    EXPECT_EQ(w.find("A"), nullptr);  // inactive objects are not found
    // find skips inactive objects, so A has to be reached through the list of roots to be switched
    // on again. It is enabled at once but not started a second time.
    w.roots()[0]->setActive(true);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"A:disable", "B:update", "B:late", "B:hello", "A:enable"}));
}

TEST_F(Lifecycle, DestructionHappensAtTheEndOfTheFrameAndSceneChangeDestroysAll) {
    w.loadSceneNow("Two");
    tw.step();
    calls.clear();
    w.find("A")->destroy();
    // destroy only marks the object: it can still be found until the frame has run.
    EXPECT_NE(w.find("A"), nullptr);
    tw.step();
    EXPECT_EQ(w.find("A"), nullptr);
    EXPECT_EQ(calls.back(), "A:destroy");

    // B belongs to the scene being left, and this is what lets it outlive the change.
    w.find("B")->setLiveAcrossScenes();
    w.loadScene("Empty");
    // An unknown name is logged and does not cancel the change to "Empty" already requested, which
    // itself waits for the next frame.
    w.loadScene("NoSuchScene");
    EXPECT_TRUE(tw.logged("scene not found: NoSuchScene"));
    EXPECT_EQ(w.activeScene(), "Two");
    tw.step();
    EXPECT_EQ(w.activeScene(), "Empty");
    EXPECT_NE(w.find("B"), nullptr);
    EXPECT_NE(w.find("E"), nullptr);
}

TEST_F(Lifecycle, ObjectsCreatedLaterStartBeforeTheirFirstFrame) {
    w.loadSceneNow("Empty");
    tw.step();
    calls.clear();
    Object& late = w.find("E")->addChild("Late");
    late.add<Recorder>();
    // Adding a component to an object that is already live wakes it right there, without a frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"Late:wake", "Late:enable"}));
    tw.step();
    // Entries 0 and 1 are the wake and enable from above, so the start comes first in the new
    // frame and the update after it.
    EXPECT_EQ(calls[2], "Late:start");
    EXPECT_EQ(calls[3], "Late:update");
}

TEST_F(Lifecycle, ComponentsWaitingToStartMayBeDestroyedOrStartLater) {
    w.registerScene("Three", [](engine::World& world) {
        for (const char* name : {"A", "B", "C"}) world.createRoot(name).add<Recorder>();
    });
    w.loadSceneNow("Three");
    Recorder* a = w.find("A")->get<Recorder>();
    // A and C are disabled before their first frame, so both stay unstarted while B starts. One is
    // later destroyed in that state and the other enabled.
    a->setEnabled(false);
    w.find("C")->get<Recorder>()->setEnabled(false);
    tw.step();
    w.find("C")->destroy();
    tw.step();
    calls.clear();
    // The enable is noted immediately. The start follows in the next frame, ahead of every update,
    // although B has been running for two frames.
    a->setEnabled(true);
    tw.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"A:enable", "A:start", "A:update", "B:update",
                                               "A:late", "B:late"}));
}

// Makes a child with a component each frame, and destroys it before it could start.
class Flicker : public Component {
  protected:
    // The Recorder wakes as soon as it is added, but starts for this frame are already past, so
    // the spark's own would come in the next one.
    void update() override { spark_ = &object().addChild("Spark"), spark_->add<Recorder>(); }
    // The spark is gone at the end of this frame. The pointer must not be used after that, and the
    // next update replaces it first.
    void lateUpdate() override { spark_->destroy(); }

  private:
    Object* spark_ = nullptr;
};

TEST_F(Lifecycle, ComponentsThatNeverGoLiveNeverStartAndOnesGoneBeforeTheirStartAreForgotten) {
    w.registerScene("Flicker", [](engine::World& world) {
        world.createRoot("F").add<Flicker>();
        world.createRoot("Off").add<Recorder>().setEnabled(false);
    });
    w.loadSceneNow("Flicker");
    tw.step(3);
    // Nothing waits: the sparks gone before their start are not taken for ones to start.
    EXPECT_EQ(w.secondsUntilDue(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Spark:start"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Off:start"), 0);
    calls.clear();
    // Switching it on after three frames still brings its first start, so a component disabled
    // from the beginning has not lost it.
    w.find("Off")->get<Recorder>()->setEnabled(true);
    tw.step();
    EXPECT_EQ(calls[0], "Off:enable");
    EXPECT_EQ(calls[1], "Off:start");
}

TEST_F(Lifecycle, BackgroundLoadFinishesOnALaterFrame) {
    w.loadSceneNow("Empty");
    // The returned handle tells when the load is done. Nothing changes until a frame has run.
    auto load = w.loadSceneAsync("Two");
    EXPECT_FALSE(load->isDone());
    tw.step();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(w.activeScene(), "Two");
}

TEST_F(Lifecycle, FindsByNamePathTagTypeAndChildIndex) {
    w.registerScene("Tree", [](engine::World& world) {
        Object& root = world.createRoot("Puntuaciones");
        // Names count from 1 and child indices from 0, so "Linea2" is child(1).
        for (int i = 1; i <= 3; ++i) root.addChild("Linea" + std::to_string(i)).tag = "Row";
        root.child(1)->add<Recorder>();
    });
    w.loadSceneNow("Tree");
    Object* root = w.find("Puntuaciones");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(w.find("Puntuaciones/Linea3"), root->child(2));
    // Called on an object, find looks from that object downwards, so the path leaves out the
    // root's own name.
    EXPECT_EQ(root->find("Linea2"), root->child(1));
    EXPECT_EQ(w.findAllWithTag("Row").size(), 3u);
    EXPECT_EQ(&w.findObjectOfType<Recorder>()->object(), root->child(1));
    // A tag finds hidden objects too, also under a hidden parent.
    root->child(0)->setActive(false);
    root->child(2)->addChild("Celda").tag = "Cell";
    root->child(2)->setActive(false);
    EXPECT_EQ(w.findAllWithTag("Row").size(), 3u);
    EXPECT_EQ(w.findAllWithTag("Cell"), std::vector<engine::Object*>{root->child(2)->child(0)});
    root->child(0)->setActive(true);
    root->child(2)->setActive(true);
    // An index past the last child gives null.
    EXPECT_EQ(root->child(7), nullptr);
    // Linea1 moves behind the other two, which shifts them down by one and leaves it at index 2.
    root->child(0)->setAsLastSibling();
    EXPECT_EQ(root->child(2)->name, "Linea1");
}

struct Enemy {
    int gun = 1;
};

TEST_F(Lifecycle, ACopyReflectsTheTemplateAsItWasWhenMade) {
    w.loadSceneNow("Empty");
    Object& parent = *w.find("E");
    // The builder runs once for each copy with the values held at that moment. Changing gun to 2
    // later thus names only the second object, and the first stays "Enemy1".
    engine::Template<Enemy> enemy({}, [](Object& p, const Enemy& v) -> Object& {
        Object& o = p.addChild("Enemy" + std::to_string(v.gun));
        o.add<Recorder>();
        return o;
    });
    enemy.copy(parent);
    enemy.values.gun = 2;
    enemy.copy(parent);
    EXPECT_EQ(parent.child(0)->name, "Enemy1");
    EXPECT_EQ(parent.child(1)->name, "Enemy2");
    // Only the two copies wake: the template itself puts no object into the world.
    EXPECT_EQ(calls, (std::vector<std::string>{"Enemy1:wake", "Enemy1:enable", "Enemy2:wake",
                                               "Enemy2:enable"}));
}

}  // namespace
