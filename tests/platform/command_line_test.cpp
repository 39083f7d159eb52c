/*
 * Checks that the advert and scene-listing flags are off unless given, parse without disturbing
 * other arguments, and appear in the usage text.
 */
#include "platform/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, ThePlaceholderAdvertPanelIsOffUnlessAskedFor) {
    EXPECT_FALSE(platform::parseCommandLine({"--headless"}).options.showAdverts);
    auto parsed = platform::parseCommandLine({"--show-adverts", "--scene", "Game2_Memory"});
    EXPECT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.showAdverts);
    EXPECT_NE(platform::usage().find("--show-adverts"), std::string::npos);
    // The flag takes no value, so writing one is reported as an error.
    EXPECT_NE(platform::parseCommandLine({"--show-adverts=1"}).error, "");
}

TEST(CommandLine, ListingTheScenesIsAFlag) {
    EXPECT_TRUE(platform::parseCommandLine({"--list-scenes"}).options.listScenes);
    EXPECT_FALSE(platform::parseCommandLine({"--headless"}).options.listScenes);
    EXPECT_NE(platform::usage().find("--list-scenes"), std::string::npos);
}

}  // namespace
