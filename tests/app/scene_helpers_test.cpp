/*
 * Checks two components that change a world-wide setting when their scene is loaded. Each test
 * builds a world without the app's scenes, registers small scenes of its own and reads the setting
 * before and after loading them. The two settings differ in lifetime: the drag threshold returns
 * to its default with the next scene, while the mouse simulation stays off once a scene has
 * switched it off.
 */
#include <gtest/gtest.h>

#include "app/disable_simulate_mouse.h"
#include "app/drag_threshold.h"
#include "engine/ui_rect.h"
#include "engine/world.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

TEST(DragThreshold, FollowsTheCanvasScaleTruncatedAndIsTheSceneOwn) {
    struct Case {
        float scale;
        int threshold;
    };
    // The default of 10 is multiplied by the scale and the fraction is cut, not rounded: 10 * 0.75
    // = 7.5 gives 7.
    for (Case c : {Case{2.5f, 25}, Case{0.75f, 7}, Case{1.0f, 10}}) {
        SCOPED_TRACE(c.scale);
        TestWorld tw({.appScenes = false});
        tw.world().registerScene("Drag", [c](engine::World& world) {
            engine::Object& root = world.createRoot("Canvas");
            root.add<engine::Rect>();
            root.add<engine::Canvas>().scaleFactor = c.scale;
            root.add<app::DragThreshold>();
        });
        tw.world().registerScene("Other", [](engine::World& world) { world.createRoot("Stub"); });
        ASSERT_EQ(tw.world().events.dragThreshold, 10);
        tw.load("Drag");
        EXPECT_EQ(tw.world().events.dragThreshold, c.threshold);
        // Reloading starts from the default again instead of scaling the scaled value.
        tw.load("Drag");
        EXPECT_EQ(tw.world().events.dragThreshold, c.threshold);
        // This scene has no DragThreshold, so a value left over from the scaled scene would show
        // up here.
        tw.load("Other");
        EXPECT_EQ(tw.world().events.dragThreshold, 10);
    }
}

TEST(DisableSimulateMouseAsTouch, SwitchesTouchDrivenMouseOffForGood) {
    TestWorld tw({.appScenes = false});
    tw.world().registerScene("Quiet", [](engine::World& world) {
        world.createRoot("Input").add<app::DisableSimulateMouseAsTouch>();
    });
    tw.world().registerScene("Other", [](engine::World& world) { world.createRoot("Stub"); });
    ASSERT_TRUE(tw.world().input.simulateMouseWithTouches);
    tw.load("Quiet");
    EXPECT_FALSE(tw.world().input.simulateMouseWithTouches);
    tw.load("Other");
    EXPECT_FALSE(tw.world().input.simulateMouseWithTouches);
}

}  // namespace
