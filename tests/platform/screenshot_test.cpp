/*
 * Saves an offscreen target as a PNG and checks both outcomes of saveScreenshot: an empty string
 * with a file behind it, or the system's reason for the failure.
 */
#include "platform/screenshot.h"

#include <gtest/gtest.h>

#include "platform/sdl_offscreen.h"
#include "platform/small_file.h"
#include "tests/support/test_world.h"

namespace {

TEST(Screenshot, IsAWholePngOrAFailureWithTheSystemsReason) {
    testing_support::TestWorld tw({.appScenes = false});
    platform::Offscreen target(64, 32);
    ASSERT_TRUE(target.ok());
    const auto file = tw.dataDir() / "shot.png";
    EXPECT_EQ(platform::saveScreenshot(target.renderer(), file), "");
    platform::FileBytes png = platform::readSmallFile(file, 1 << 20);
    // Asserted, not expected, because the next line reads the second byte of the PNG's eight-byte
    // signature.
    ASSERT_GT(png.bytes.size(), 8u);
    EXPECT_EQ(png.bytes[1], 'P');
    // A full disk: each byte written is refused.
    EXPECT_EQ(platform::saveScreenshot(target.renderer(), "/dev/full"), "No space left on device");
    EXPECT_EQ(platform::saveScreenshot(target.renderer(), tw.dataDir() / "none" / "shot.png"),
              "No such file or directory");
}

}  // namespace
