#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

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

// The deals of a seed are fixed numbers, the same with every standard library (the desktop's
// and the page's): these are what the desktop's own distributions drew.
TEST(Random, ASeedDealsTheSameNumbersEverywhere) {
    engine::Random::seed(42);
    std::vector<int> deal;
    for (int i = 0; i < 6; ++i) deal.push_back(engine::Random::range(-3, 97));
    EXPECT_EQ(deal, (std::vector<int>{34, 76, 92, 15, 70, 74}));
    EXPECT_EQ(engine::Random::range(-1.f, 1.f), 0x1.941afp-3f);

    std::minstd_rand confetti(20240611);
    std::vector<float> unit;
    for (int i = 0; i < 3; ++i) unit.push_back(engine::drawUnit(confetti));
    EXPECT_EQ(unit, (std::vector<float>{0x1.ef2f72p-1f, 0x1.737382p-1f, 0x1.43b85p-3f}));
    // The widest span wraps back into an int without overflow.
    EXPECT_LT(engine::Random::range(INT32_MIN, INT32_MAX), INT32_MAX);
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
