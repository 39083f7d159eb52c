/*
 * Checks that a line grows toward each added point over its draw time and that a delayed clear
 * empties it. The scene's single object carries two line renderers and the animated line, and the
 * tests compare the renderers' point lists as time moves on.
 */
#include "engine/animated_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render.h"
#include "engine/world.h"
#include "tests/support/test_world.h"

namespace {

using engine::Vec3;
using testing_support::TestWorld;

struct AnimatedLineTest : ::testing::Test {
    TestWorld tw{{.appScenes = false}};
    engine::AnimatedLine* line = nullptr;
    engine::LineRenderer* under = nullptr;
    engine::LineRenderer* over = nullptr;

    void SetUp() override {
        tw.world().registerScene("S", [](engine::World& world) {
            engine::Object& o = world.createRoot("Line");
            o.add<engine::LineRenderer>();
            o.add<engine::LineRenderer>();
            o.add<engine::AnimatedLine>().drawTime = 0.1f;
        });
        tw.load("S");
        engine::Object& o = *tw.find("Line");
        line = o.get<engine::AnimatedLine>();
        auto renderers = o.getAllInChildren<engine::LineRenderer>();
        ASSERT_EQ(renderers.size(), 2u);
        under = renderers[0];
        over = renderers[1];
    }
};

TEST_F(AnimatedLineTest, EachNewPointIsDrawnOnFromThePointBefore) {
    line->addPoint({0, 0, 0});
    EXPECT_EQ(over->points, (std::vector<Vec3>{{0, 0, 0}}));
    line->addPoint({100, 50, 0});
    // The new point starts on top of the one before it and travels from there to its own place.
    EXPECT_EQ(over->points, (std::vector<Vec3>{{0, 0, 0}, {0, 0, 0}}));
    tw.advance(0.05f);
    ASSERT_EQ(over->points.size(), 2u);
    // Half the draw time puts the end near x = 50; the wide range leaves room for time passing in
    // whole frames. On the straight way to (100, 50), y is half of x at any moment.
    EXPECT_GT(over->points[1].x, 30);
    EXPECT_LT(over->points[1].x, 70);
    EXPECT_FLOAT_EQ(over->points[1].y, over->points[1].x / 2);
    tw.advance(0.1f);
    EXPECT_EQ(over->points, (std::vector<Vec3>{{0, 0, 0}, {100, 50, 0}}));
    // Every renderer of the object shows the same line.
    EXPECT_EQ(under->points, over->points);
}

TEST_F(AnimatedLineTest, ClearsEveryPointAfterTheDelay) {
    line->addPoint({0, 0, 0});
    line->addPoint({10, 0, 0});
    line->clearAfter(0.25f);
    tw.advance(0.2f);
    EXPECT_EQ(over->points.size(), 2u);
    // Together 0.26 s, just past the delay of 0.25 s.
    tw.advance(0.06f);
    EXPECT_TRUE(over->points.empty());
    EXPECT_TRUE(under->points.empty());
    EXPECT_TRUE(line->points().empty());
}

}  // namespace
