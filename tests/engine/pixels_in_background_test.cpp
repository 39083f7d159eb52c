/*
 * Reads the same set of pictures twice, once directly and once in the background, and requires
 * equal pixels and equal log lines. The set holds a whole picture, a cut one, a text file under a
 * picture's name, a missing one and a path that climbs out of the folder. A background read gives
 * a pending handle, and taking from it delivers the result and writes the log line, once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/resources.h"
#include "platform/headless_backend.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;

// Read in the background, a picture gives the same pixels and the same log line as read at once,
// and the line is written only when the pixels are taken.
TEST(PixelsInBackground, GiveWhatAReadAtOnceGivesAndLogOnTaking) {
    testing_support::TestWorld tw({.appScenes = false});
    const fs::path assets = tw.dataDir() / "assets";
    fs::create_directories(assets / "Pictures");
    const fs::path good = assets / "Pictures/good.png";
    fs::copy_file(fs::path(TUMBLEROO_BUILD_ASSETS) / "Textures/Coloring/page_cat.png", good);
    const auto size = fs::file_size(good);
    fs::copy_file(good, assets / "Pictures/cut.png");
    // Half the file keeps a valid beginning, so it is recognised as a picture and fails only
    // later, unlike the text file.
    fs::resize_file(assets / "Pictures/cut.png", size / 2);
    std::ofstream(assets / "Pictures/text.png") << "not a picture";

    platform::HeadlessBackend backend([] { return 0.0; });
    auto lines = [](const engine::Log& log) {
        std::vector<std::pair<engine::LogLevel, std::string>> said;
        for (const auto& e : log.entries()) said.emplace_back(e.level, e.text);
        return said;
    };
    struct Case {
        const char* path;
        const char* said;  // the start of the log line, "" for none
    };
    // The last path leads back to the good picture, yet must count as missing: a path that leaves
    // the assets folder is refused whatever it points to.
    for (const Case& c :
         {Case{"Pictures/good", ""},
          {"Pictures/cut", "picture Pictures/cut skipped: "},
          {"Pictures/text", "picture Pictures/text skipped: not a PNG or JPEG picture"},
          {"Pictures/none", "missing picture Pictures/none"},
          {"../assets/Pictures/good", "missing picture ../assets/Pictures/good"}}) {
        // Both sides get their own log and resources for each case, so no line or picture from one
        // read can stand in for another.
        engine::Log nowLog(false), laterLog(false);
        engine::Resources now(backend, nowLog, assets), later(backend, laterLog, assets);
        const auto read = now.pixels(c.path);
        engine::PendingPixels pending = later.pixelsInBackground(c.path);
        ASSERT_TRUE(pending.pending());
        EXPECT_TRUE(laterLog.entries().empty()) << c.path << ": nothing logged before taking";
        const auto taken = pending.take();
        ASSERT_EQ(taken.has_value(), read.has_value()) << c.path;
        // A picture is expected in exactly those cases that expect no log line.
        ASSERT_EQ(taken.has_value(), !*c.said) << c.path;
        if (taken) {
            EXPECT_EQ(taken->data, read->data) << c.path;
        }
        ASSERT_EQ(lines(laterLog), lines(nowLog)) << c.path;
        if (*c.said) {
            EXPECT_TRUE(nowLog.entries()[0].text.starts_with(c.said)) << c.path;
        }
        EXPECT_FALSE(pending.pending());
        // The first take used up the handle, so a second gives nothing and adds no line.
        EXPECT_FALSE(pending.take()) << c.path << ": taken once";
        EXPECT_EQ(lines(laterLog), lines(nowLog)) << c.path;
    }
}

}  // namespace
