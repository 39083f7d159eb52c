#include "engine/visibility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render.h"
#include "engine/world.h"
#include "tests/support/test_world.h"

namespace {

using engine::Object;
using engine::Vec3;
using testing_support::TestWorld;

std::vector<std::string> heard;

class InvisibleRecorder : public engine::Component {
  protected:
    void onBecameInvisible() override { heard.push_back(object().name); }
};

// A camera 10 above the origin looking straight down, +z up the screen; it sees about ±5.8 along
// z and ±10 along x on the 1280 x 720 test screen.
struct Visibility : ::testing::Test {
    TestWorld tw;
    void SetUp() override {
        heard.clear();
        Object& camera = tw.world().createRoot("Camera");
        camera.setPosition({0, 10, 0});
        camera.localRotation = engine::Quat::euler(90, 0, 0);
        camera.add<engine::Camera>();
    }
    // An object with a recorder whose picture, one unit wide, lies on a child.
    Object& thing(const char* name, Vec3 at) {
        Object& o = tw.world().createRoot(name);
        o.setPosition(at);
        o.add<InvisibleRecorder>();
        Object& picture = o.addChild("Picture");
        picture.localRotation = engine::Quat::euler(90, 0, 0);
        picture.add<engine::SpriteRenderer>();
        return o;
    }
};

TEST_F(Visibility, AnObjectHearsOnceWhenItsLastPictureLeavesTheView) {
    Object& o = thing("Shot", {0, 0, 0});
    tw.step();
    for (float z : {4.f, 6.f, 7.f, 9.f}) {  // its edge leaves near 6.3
        o.setPosition({0, 0, z});
        tw.step();
        EXPECT_EQ(heard.size(), z < 7 ? 0u : 1u) << "at z " << z;
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"Shot"}));
}

TEST_F(Visibility, WhatWasNeverSeenHearsNothingUntilItComesAndGoes) {
    Object& o = thing("Hazard", {0, 0, 20});
    tw.step(3);
    EXPECT_TRUE(heard.empty());
    o.setPosition({0, 0, 0});
    tw.step();
    o.setPosition({0, 0, -20});
    tw.step();
    EXPECT_EQ(heard, (std::vector<std::string>{"Hazard"}));
}

TEST_F(Visibility, APictureDeepInTheTreeIsSeenWhereItsParentsTurnAndScaleIt) {
    // In view at 7 along x, out of it at 7 along z, whichever way the turn goes.
    struct Case {
        const char* what;
        engine::Quat turn;
        Vec3 scale;
        bool lost;
    };
    const Case cases[] = {
        {"as it is", {}, {1, 1, 1}, false},
        {"turned a quarter about y", engine::Quat::euler(0, 90, 0), {1, 1, 1}, true},
        {"stretched along x", {}, {2, 1, 1}, true},
        {"stretched along z", {}, {1, 1, 2}, false},
    };
    for (const Case& c : cases) {
        heard.clear();
        Object& arm = tw.world().createRoot("Arm");
        Object& hand = arm.addChild("Hand");
        hand.setLocalPosition({3.5f, 0, 0});
        hand.localScale = {2, 1, 1};
        Object& finger = hand.addChild("Finger");
        finger.add<InvisibleRecorder>();
        Object& picture = finger.addChild("Picture");
        picture.localRotation = engine::Quat::euler(90, 0, 0);
        picture.add<engine::SpriteRenderer>();
        finger.setLocalPosition({1.75f, 0, 0});  // 7 along x
        tw.step();
        arm.localRotation = c.turn;
        arm.localScale = c.scale;
        tw.step();
        EXPECT_EQ(!heard.empty(), c.lost) << c.what;
        arm.destroy();
        tw.step();
    }
}

TEST_F(Visibility, EachCameraJudgesWhatItSeesWhereItStands) {
    // A second camera, like the first but 100 along x, drawing into the right half of the screen.
    Object& second = tw.world().createRoot("Second");
    second.setPosition({100, 10, 0});
    second.localRotation = engine::Quat::euler(90, 0, 0);
    second.add<engine::Camera>().rect = {0.5f, 0, 0.5f, 1};
    Object& near = thing("Near", {0, 0, 0});
    Object& far = thing("Far", {100, 0, 0});
    Object& group = tw.world().createRoot("Group");
    group.setPosition({50, 0, 0});
    Object& deep = group.addChild("Deep");
    deep.setLocalPosition({50, 0, 0});
    deep.add<InvisibleRecorder>();
    Object& picture = deep.addChild("Picture");
    picture.localRotation = engine::Quat::euler(90, 0, 0);
    picture.add<engine::SpriteRenderer>();
    tw.step();
    EXPECT_TRUE(heard.empty());
    // Each out of the view of the camera that saw it.
    far.setPosition({100, 0, 9});
    deep.setLocalPosition({50, 0, -9});
    near.setPosition({0, 0, 9});
    tw.step();
    EXPECT_EQ(heard, (std::vector<std::string>{"Near", "Far", "Deep"}));
}

TEST_F(Visibility, ASceneWithoutCameraReportsNothing) {
    Object& o = thing("Shot", {0, 0, 0});
    tw.step();
    tw.world().find("Camera")->destroy();
    tw.step();
    o.setPosition({0, 0, 50});
    tw.step(2);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
