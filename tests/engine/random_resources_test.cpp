#include <gtest/gtest.h>

#include <set>

#include "engine/random.h"
#include "engine/world.h"
#include "tests/support/test_world.h"

namespace {

TEST(Random, IntegerRangeExcludesMaxFloatRangeStaysInsideAndSeedRepeats) {
    engine::Random::seed(7);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(engine::Random::range(2, 5));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(engine::Random::range(3, 3), 3);
    for (int i = 0; i < 500; ++i) {
        float f = engine::Random::range(-1.f, 1.f);
        EXPECT_TRUE(f >= -1 && f <= 1);
    }
    engine::Random::seed(42);
    int a = engine::Random::range(0, 1000000);
    engine::Random::seed(42);
    EXPECT_EQ(engine::Random::range(0, 1000000), a);
}

TEST(Resources, MissingOnesYieldNoneAndALogLineAndPathsStayInside) {
    testing_support::TestWorld tw({.appScenes = false});
    auto& res = tw.world().resources;
    EXPECT_EQ(res.texture("Textures/Nowhere/07"), nullptr);
    EXPECT_TRUE(tw.logged("missing texture Textures/Nowhere/07"));
    EXPECT_EQ(res.sound("../../etc/passwd"), nullptr);
    EXPECT_EQ(res.sound("Numeros/9/none"), nullptr);
    EXPECT_TRUE(tw.logged("missing sound Numeros/9/none"));
}

}  // namespace
