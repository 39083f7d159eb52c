/*
 * Pins down how seeded random draws and the resource cache behave. The draw tests seed a generator
 * from the C++ standard library alike and compare it value by value with the engine's, so both
 * must use up the same amount of randomness per draw. The resource tests watch textures and sounds
 * through weak pointers, which show when the last owner lets go without being owners themselves.
 * Scene changes and playback move on as frames are stepped, so each check depends on how many
 * steps came before it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <random>
#include <set>
#include <utility>

#include "engine/random.h"
#include "engine/render.h"
#include "engine/world.h"
#include "tests/support/test_world.h"

namespace {

TEST(Random, IntegerRangeExcludesMaxFloatRangeStaysInsideAndSeedRepeats) {
    engine::Random::seed(7);
    std::set<int> seen;
    // The fixed seed makes the 500 draws the same on each run; 5, the upper bound, must not turn
    // up.
    for (int i = 0; i < 500; ++i) seen.insert(engine::Random::range(2, 5));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    // An empty range gives back its lower bound.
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

// A seeded session deals the same in the page as on the desktop: the draws are the desktop's
// standard library's, made by the engine itself.
TEST(Random, DrawsAsTheDesktopLibraryDoesFromTheSameSeed) {
    // The last two ranges hold 2^31 values each, one more than a signed int can count: from
    // INT_MIN to -1, and from -1 to INT_MAX - 1.
    const std::pair<int, int> ranges[] = {{0, 2},       {2, 5},       {-7, 3},      {0, 12},
                                          {0, 1 << 30}, {INT_MIN, 0}, {-1, INT_MAX}};
    for (auto [min, max] : ranges) {
        engine::Random::seed(99);
        std::mt19937 reference(99);
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(engine::Random::range(min, max),
                      std::uniform_int_distribution<int>(min, max - 1)(reference))
                << min << ".." << max;
    }
    engine::Random::seed(5);
    std::mt19937 reference(5);
    for (int i = 0; i < 2000; ++i) {
        // k takes 2^24 + 1 whole values, all exact in a float, so both ends can be drawn: 0 gives
        // -2, 2^23 gives 0.5 and 2^24 gives 3.
        float k = float(std::uniform_int_distribution<std::uint32_t>(0, 1u << 24)(reference));
        ASSERT_EQ(engine::Random::range(-2.f, 3.f), -2.f + 5.f * (k / float(1u << 24)));
    }
    // The confetti's own generator, mapped to [0, 1) as the desktop's library maps it.
    std::minstd_rand confetti(20240611), confettiReference(20240611);
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(engine::drawUnit(confetti),
                  std::uniform_real_distribution<float>(0, 1)(confettiReference));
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

// Scene "A" shows the background and a flag, "B" the background and another flag; each scene's
// setup keeps what it loads on its objects.
void showPictures(engine::World& w, std::initializer_list<const char*> paths) {
    engine::Object& root = w.createRoot("Pictures");
    for (const char* path : paths)
        root.addChild(path).add<engine::SpriteRenderer>().texture = w.resources.texture(path);
}

TEST(Resources, WhatOnlyASceneThatWasLeftUsedIsLetGoOnceTheNextHasStarted) {
    testing_support::TestWorld tw({.appScenes = false});
    engine::World& w = tw.world();
    w.registerScene("A", [](engine::World& world) {
        showPictures(world, {"Textures/Menu/background", "Textures/Menu/flag_en"});
    });
    w.registerScene("B", [](engine::World& world) {
        showPictures(world, {"Textures/Menu/background", "Textures/Menu/flag_es"});
    });
    w.loadSceneNow("A");
    tw.step();
    // The strong pointers returned here end with their statements, so the test itself keeps
    // neither of these two textures alive.
    std::weak_ptr<engine::Texture> shared = w.resources.texture("Textures/Menu/background");
    std::weak_ptr<engine::Texture> left = w.resources.texture("Textures/Menu/flag_en");
    auto kept = w.resources.texture("Textures/Menu/flag_pt");  // held by no scene, but here
    w.loadScene("B");
    tw.step();
    EXPECT_FALSE(left.expired()) << "until B has started";
    tw.step();
    EXPECT_TRUE(left.expired());
    // Had it been released, lock() would give null and the lookup a new texture.
    EXPECT_EQ(w.resources.texture("Textures/Menu/background"), shared.lock()) << "not loaded again";
    EXPECT_EQ(w.resources.texture("Textures/Menu/flag_pt"), kept);
}

TEST(Resources, ASoundPlayingOnceIsHeldUntilItEndsThoughItsSceneIsGone) {
    testing_support::TestWorld tw({.appScenes = false});
    engine::World& w = tw.world();
    auto clip = std::make_shared<engine::Sound>();
    clip->length = 0.5f;
    w.audio.play(clip, 1, false, "Gone", w.time.unscaledTime);
    std::weak_ptr<engine::Sound> playing = clip;
    // From here the test no longer owns the clip. At 60 frames a second, 20 steps reach 0.33 s of
    // its 0.5 s and 40 reach 0.67 s.
    clip.reset();
    tw.step(20);
    w.secondsUntilDue();
    EXPECT_FALSE(playing.expired());
    tw.step(20);
    w.secondsUntilDue();
    EXPECT_TRUE(playing.expired());
}

}  // namespace
