#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/sdl_backend.h"
#include "platform/sdl_libraries.h"

namespace {

// The window's backend on SDL's dummy sound device (which plays nothing, in real time), with a
// clock the test moves.
class SoundDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!platform::libraries::mixer() || !backend_.openAudio()) GTEST_SKIP() << "no SDL_mixer";
        std::string error;
        sound_ =
            backend_.loadSound(std::string(TUMBLEROO_BUILD_ASSETS) + "/Sonidos/click.wav", error);
        ASSERT_TRUE(sound_) << error;
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    double now_ = 0;
    platform::SdlBackend backend_{[this] { return now_; }, {0, 0}};
    std::shared_ptr<engine::Sound> sound_;
};

TEST_F(SoundDeviceTest, ClosesAfterASilenceOnlyAndOpensForTheNextSound) {
    int loop = backend_.playSound(*sound_, 1, true);
    ASSERT_TRUE(backend_.isSoundPlaying(loop));
    // A sound playing is never cut, however long.
    for (int i = 0; i < 5; ++i, now_ += 10) EXPECT_LE(backend_.closeWhenQuiet(), 1.0);
    EXPECT_TRUE(backend_.isSoundPlaying(loop));

    backend_.stopSound(loop);
    double left = backend_.closeWhenQuiet();
    EXPECT_GT(left, 0);
    EXPECT_LE(left, 1.0);
    now_ += left / 2;
    EXPECT_FALSE(std::isinf(backend_.closeWhenQuiet()));  // still open
    now_ += left;
    EXPECT_TRUE(std::isinf(backend_.closeWhenQuiet()));  // closed: nothing to wake for

    // The next sound plays at once, through the device opened again.
    int next = backend_.playSound(*sound_, 1, true);
    EXPECT_TRUE(backend_.isSoundPlaying(next));
    EXPECT_FALSE(backend_.isSoundPlaying(loop));
    EXPECT_FALSE(std::isinf(backend_.closeWhenQuiet()));
}

}  // namespace
