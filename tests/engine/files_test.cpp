/*
 * Writes files to a real folder and reads them back, to check that a write replaces everything
 * that was there and that a read tells an absent file from one it refuses. Faults travel as text,
 * and empty text means there was none.
 */
#include "engine/files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "tests/support/test_world.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(Files, AWriteReplacesTheFileWholeAndLeavesNothingBeside) {
    testing_support::TestWorld tw({.appScenes = false});
    // Neither folder is made by the test, so the first write has to create both.
    const auto file = tw.dataDir() / "deep" / "er" / "page.bin";
    EXPECT_EQ(engine::writeFileAtomically(file, Bytes{1, 2, 3}), "");
    // Shorter than the first content on purpose: writing over the old bytes without cutting the
    // file would read back as 9, 8, 3.
    EXPECT_EQ(engine::writeFileAtomically(file, Bytes{9, 8}), "");
    std::string why;
    EXPECT_EQ(engine::readFile(file, 100, why), (Bytes{9, 8}));
    EXPECT_EQ(why, "");
    int files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(file.parent_path()))
        ++files;
    EXPECT_EQ(files, 1) << "no temporary file is left";

    // A folder that cannot be made (a file stands in its way) is a reason, not a crash.
    std::ofstream(tw.dataDir() / "blocker") << "x";
    EXPECT_NE(engine::writeFileAtomically(tw.dataDir() / "blocker" / "f", Bytes{1}), "");
}

TEST(Files, ReadingSaysWhyOnlyWhenAFileIsThereButUnusable) {
    testing_support::TestWorld tw({.appScenes = false});
    std::string why;
    EXPECT_FALSE(engine::readFile(tw.dataDir() / "none", 10, why));
    EXPECT_EQ(why, "") << "a missing file is no fault";
    const auto big = tw.dataDir() / "big";
    // With parentheses this is eleven bytes of value 7; braces would make two bytes. A limit of 10
    // refuses the file and a limit of 11 accepts it, so the limit itself is allowed.
    ASSERT_EQ(engine::writeFileAtomically(big, Bytes(11, 7)), "");
    EXPECT_FALSE(engine::readFile(big, 10, why));
    EXPECT_NE(why.find("too big"), std::string::npos) << why;
    EXPECT_EQ(engine::readFile(big, 11, why), Bytes(11, 7));
}

}  // namespace
