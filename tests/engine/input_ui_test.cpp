/*
 * Drives touches, keys and taps through whole frames and checks what the game code then sees. The
 * Input tests read the world's input state directly after each step, while the Ui tests go
 * further, from screen pixels through the canvas to button callbacks and colliders. Events are
 * queued between frames and show up only once a step has run, so each expectation follows a step
 * or a tap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui_build.h"
#include "engine/collider2d.h"
#include "engine/world.h"
#include "tests/support/test_world.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;
using testing_support::TestWorld;

TEST(Input, TouchPhasesAcrossFrames) {
    TestWorld tw({.appScenes = false});
    auto& in = tw.world().input;
    auto& d = tw.driver();
    // Takes a snapshot of finger and phase pairs, so that one comparison checks both the phases
    // and their order.
    auto phases = [&] {
        std::vector<std::pair<int, TouchPhase>> out;
        for (const auto& t : in.touches()) out.push_back({t.fingerId, t.phase});
        return out;
    };
    using P = std::vector<std::pair<int, TouchPhase>>;
    d.touchDown({10, 10}, 3);
    d.touchUp({10, 10}, 3);  // began and ended before one frame: both are seen
    tw.step();
    EXPECT_EQ(phases(), (P{{3, TouchPhase::Began}}));
    EXPECT_TRUE(in.mouseButtonDown(0));
    // The release queued together with the press is held back for this frame, so neither phase
    // hides the other.
    tw.step();
    EXPECT_EQ(phases(), (P{{3, TouchPhase::Ended}}));
    EXPECT_TRUE(in.mouseButtonUp(0));
    d.touchDown({1, 1}, 0);
    d.touchDown({5, 5}, 1);
    tw.step();
    d.touchMove({2, 3}, 0);
    tw.step();
    // Finger 1 sent nothing in this frame and is reported as stationary. Finger 0 went from (1, 1)
    // to (2, 3), which gives the delta of (1, 2) below.
    EXPECT_EQ(phases(), (P{{0, TouchPhase::Moved}, {1, TouchPhase::Stationary}}));
    EXPECT_EQ(in.touch(0).deltaPosition, (Vec2{1, 2}));
    EXPECT_EQ(in.mousePosition(), (Vec2{2, 3}));
    // With the simulation off the touch still moves to (9, 9), but the mouse stays where it last
    // was, at (2, 3).
    in.simulateMouseWithTouches = false;
    d.touchMove({9, 9}, 0);
    tw.world().input.touchCancel(1);
    tw.step();
    EXPECT_EQ(phases(), (P{{0, TouchPhase::Moved}, {1, TouchPhase::Cancelled}}));
    EXPECT_EQ(in.mousePosition(), (Vec2{2, 3}));
}

TEST(Input, KeysAxesAndFire) {
    TestWorld tw({.appScenes = false});
    auto& in = tw.world().input;
    in.key(engine::Key::Left, true);
    in.key(engine::Key::W, true);
    tw.step();
    EXPECT_TRUE(in.keyDown(engine::Key::Left));
    EXPECT_EQ(in.axis("Horizontal"), -1);
    EXPECT_EQ(in.axis("Vertical"), 1);
    // No key event came in between: the press counts as down for a single frame, while held lasts
    // until the release.
    tw.step();
    EXPECT_FALSE(in.keyDown(engine::Key::Left));
    EXPECT_TRUE(in.keyHeld(engine::Key::Left));
    in.key(engine::Key::Left, false);
    in.key(engine::Key::LeftControl, true);
    tw.step();
    EXPECT_TRUE(in.keyUp(engine::Key::Left));
    EXPECT_EQ(in.axis("Horizontal"), 0);
    EXPECT_TRUE(in.buttonDown("Fire1"));
}

// A canvas at scale 2 on a 1280x720 screen with two overlapping buttons.
struct Ui : ::testing::Test {
    TestWorld tw{{.appScenes = false}};
    std::vector<std::string> events;
    void SetUp() override {
        tw.world().registerScene("Ui", [this](engine::World& w) {
            engine::Object& c = w.createRoot("Canvas");
            c.add<engine::Rect>();
            c.add<engine::Canvas>().scaleFactor = 2;
            using app::ui::button;
            button(c, "Under", {0, 0}, {200, 100}, "", [this] { events.push_back("under"); });
            auto& top =
                button(c, "Top", {50, 0}, {100, 100}, "", [this] { events.push_back("top"); });
            auto& cb = top.object().add<engine::PointerCallbacks>();
            cb.down = [this] { events.push_back("down"); };
            cb.up = [this] { events.push_back("up"); };
            engine::Object& piece = app::ui::element(c, "Piece", {-300, 0}, {50, 50});
            piece.add<engine::BoxCollider2D>().size = {50, 50};
        });
        tw.load("Ui");
    }
};

TEST_F(Ui, ScreenSpaceCoordinatesAreScreenPixels) {
    engine::Object* under = tw.find("Canvas/Under");
    engine::Bounds b = under->rect()->worldBounds();
    // Under is 200 wide, 400 pixels on screen, so its left edge lies 200 to the left of the
    // middle.
    EXPECT_FLOAT_EQ(b.min.x, 640 - 200);
    EXPECT_FLOAT_EQ(b.max.y, 360 + 100);
    engine::Object* piece = tw.find("Canvas/Piece");
    // 640 - 300 * 2 = 40.
    EXPECT_EQ(piece->position(), (engine::Vec3{40, 360, 0}));
    piece->setPosition({100, 100, 0});
    // The way back divides by the scale: (100 - 640) / 2 = -270 and (100 - 360) / 2 = -130.
    EXPECT_EQ(piece->localPosition(), (engine::Vec3{-270, -130, 0}));
    // The collider's size of 50 is scaled as well, to 100 pixels, so it reaches 50 from its
    // centre: 49 hits and 51 misses.
    auto* collider = engine::colliderAt(tw.world(), {100 + 49, 100});
    EXPECT_EQ(collider, piece->get<engine::BoxCollider2D>());
    EXPECT_EQ(engine::colliderAt(tw.world(), {100 + 51, 100}), nullptr);
}

TEST_F(Ui, TopmostElementTakesTheClickAndADragIsNotAClick) {
    tw.tap({740, 360});  // on Top, which lies over Under
    tw.tap({500, 360});  // only Under
    // The click comes after the up, and Under hears nothing of the first tap although it lies
    // beneath that point.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "top", "under"}));
    events.clear();
    auto& d = tw.driver();
    tw.world().events.dragThreshold = 10;
    d.touchDown({500, 360});
    tw.step();
    // Moves 20 pixels, twice the threshold, yet stays within Under.
    d.touchMove({520, 360});
    tw.step();
    d.touchUp({520, 360});
    tw.step();
    EXPECT_EQ(events, (std::vector<std::string>{"under"}));  // no drag handler here: still a click
    // Two taps in one frame (a quick child, a slow frame): each down gets its up where it was.
    for (int finger : {0, 4}) {
        events.clear();
        d.touchDown({740, 360}, finger);
        d.touchUp({740, 360}, finger);
        d.touchDown({500, 360}, finger);
        d.touchUp({500, 360}, finger);
        // A finger shows one phase per frame, so the four queued events need several frames to
        // play out.
        tw.step(5);
        EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "top", "under"})) << finger;
        EXPECT_TRUE(tw.world().input.still());
    }
    events.clear();
    // A button that is not interactable stays in place but gives no click.
    tw.find("Canvas/Under")->get<engine::Button>()->interactable = false;
    tw.tap({500, 360});
    EXPECT_TRUE(events.empty());
}

}  // namespace
