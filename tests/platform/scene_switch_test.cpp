/*
 * Taps a menu button that switches scenes and compares two offscreen pictures pixel by pixel: the
 * frame drawn right after the tap, and the same world drawn again once it has advanced. A single
 * differing pixel fails the test, so the new scene must already look settled in its first frame.
 * The test runs once for each button and scene pair in the list at the end.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/world.h"
#include "platform/fonts.h"
#include "platform/renderer.h"
#include "platform/sdl_offscreen.h"
#include "platform/text_pictures.h"
#include "tests/support/test_world.h"

namespace {

constexpr int kWidth = 640, kHeight = 360;

int differing(const platform::Offscreen& a, const platform::Offscreen& b) {
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Alpha is left out of the comparison, and a pixel counts once however many of its
            // channels differ.
            SDL_Color p = a.pixel(x, y), q = b.pixel(x, y);
            n += p.r != q.r || p.g != q.g || p.b != q.b;
        }
    return n;
}

struct Switch {
    const char* button;
    const char* scene;
};

class SceneSwitchTest : public ::testing::TestWithParam<Switch> {};

// The window draws the frame in which the menu's button switched the scene: it shows the new
// scene as it stays once settled, not its objects before their starts.
TEST_P(SceneSwitchTest, TheFirstFrameAfterATapIsTheStartedScene) {
    testing_support::TestWorld tw({.screenSize = {kWidth, kHeight}});
    platform::Fonts fonts;
    platform::TextPictures texts(fonts);
    platform::Offscreen first(kWidth, kHeight), settled(kWidth, kHeight);
    platform::Renderer window(first.renderer(), texts);
    tw.load("MainMenu");
    // Drawing the menu first makes this renderer go through the switch instead of starting on the
    // new scene.
    window.render(tw.world());
    ASSERT_TRUE(tw.click(std::string("Canvas/Games/") + GetParam().button));
    ASSERT_EQ(tw.world().activeScene(), GetParam().scene);
    window.render(tw.world());
    tw.advance(3);
    platform::Renderer(settled.renderer(), texts).render(tw.world());
    EXPECT_EQ(differing(first, settled), 0);
}

INSTANTIATE_TEST_SUITE_P(Activities, SceneSwitchTest,
                         ::testing::Values(Switch{"Game2", "Game2_Memory"},
                                           Switch{"Game10", "Game10_Logic"},
                                           Switch{"Game11", "Game11_SizeOrder"},
                                           Switch{"Game12", "Game12_Patterns"},
                                           Switch{"Game14", "Game14_Piano"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
