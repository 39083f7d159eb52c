/*
 * Checks how files are saved and read back, first through the plain functions and then through
 * FileWriter, which takes the bytes at once and can hold on to them until they reach the disk. A
 * write returns its failure as text, empty when it worked, while a read returns a result, the
 * bytes and a reason. Each test works in the data folder of its own TestWorld, and blocks a save
 * by putting an ordinary file where a folder is needed.
 */
#include "engine/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/file_writer.h"
#include "tests/support/test_world.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Result = engine::FileRead::Result;

// Counts the direct entries of the folder, subfolders included, without going deeper. It throws if
// the folder does not exist.
int filesIn(const std::filesystem::path& folder) {
    int files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder)) ++files;
    return files;
}

TEST(Files, AWriteReplacesTheFileWholeAndLeavesNothingBeside) {
    testing_support::TestWorld tw({.appScenes = false});
    // Neither "deep" nor "er" exists yet, so the first write also has to make the folders above
    // the file.
    const auto file = tw.dataDir() / "deep" / "er" / "page.bin";
    EXPECT_EQ(engine::writeFileAtomically(file, Bytes{1, 2, 3}), "");
    // Shorter than the first content on purpose: writing over the old bytes in place would leave
    // the 3 at the end.
    EXPECT_EQ(engine::writeFileAtomically(file, Bytes{9, 8}), "");
    EXPECT_EQ(engine::readFile(file, 100).bytes, (Bytes{9, 8}));
    EXPECT_EQ(filesIn(file.parent_path()), 1) << "no temporary file is left";

    // A folder that cannot be made (a file stands in its way) is a reason, not a crash.
    std::ofstream(tw.dataDir() / "blocker") << "x";
    EXPECT_NE(engine::writeFileAtomically(tw.dataDir() / "blocker" / "f", Bytes{1}), "");
}

TEST(Files, ReadingTellsAMissingFileFromOneThatIsThereButUnusable) {
    testing_support::TestWorld tw({.appScenes = false});
    const auto big = tw.dataDir() / "big";
    ASSERT_EQ(engine::writeFileAtomically(big, Bytes(11, 7)), "");
    std::filesystem::create_directory(tw.dataDir() / "folder");
    struct Case {
        const char* name;
        std::uint64_t maxBytes;
        Result result;
        const char* why;
    };
    // The limit is inclusive: the 11 byte file is refused at 10 and read at 11.
    const Case cases[] = {
        {"none", 10, Result::Missing, ""},
        {"big", 10, Result::TooBig, "too big (11 bytes)"},
        {"big", 11, Result::Read, ""},
        {"folder", 1 << 20, Result::Unreadable, "Is a directory"},
    };
    for (const Case& c : cases) {
        engine::FileRead read = engine::readFile(tw.dataDir() / c.name, c.maxBytes);
        EXPECT_EQ(read.result, c.result) << c.name;
        // An empty reason is found in any text, so this line proves nothing for the cases that
        // expect none. The next one covers them by requiring both to be empty or neither.
        EXPECT_NE(read.why.find(c.why), std::string::npos) << c.name << ": " << read.why;
        EXPECT_EQ(read.why.empty(), *c.why == 0) << c.name;
    }
    EXPECT_EQ(engine::readFile(big, 11).bytes, Bytes(11, 7));
}

// Two copies of the app saving the same file while a third reads it: each read finds one whole
// version, and every save lands.
TEST(Files, WritersAtTheSameTimeNeverMixTheirFiles) {
    testing_support::TestWorld tw({.appScenes = false});
    const auto file = tw.dataDir() / "page.bin";
    // The two versions differ in length as well as in content, so a mixture or a cut-off file
    // equals neither.
    const Bytes a(64 * 1024, 'a'), b(48 * 1024, 'b');
    // Written before the threads start, so the reader can never rightly find the file missing.
    ASSERT_EQ(engine::writeFileAtomically(file, a), "");
    // Counts the writers still at work; each takes itself off when done, and the reading loop ends
    // at 0.
    std::atomic<int> writing{2};
    std::atomic<int> failed{0};
    auto writer = [&](const Bytes& bytes) {
        for (int i = 0; i < 150; ++i)
            if (!engine::writeFileAtomically(file, bytes).empty()) ++failed;
        --writing;
    };
    // std::thread copies its arguments, so std::cref hands over references instead. Both threads
    // are joined before the vectors go away.
    std::thread first(writer, std::cref(a)), second(writer, std::cref(b));
    int reads = 0, torn = 0;
    while (writing > 0) {
        engine::FileRead read = engine::readFile(file, 1 << 20);
        ++reads;
        // Adds 1 for a read that failed or that matches neither whole version.
        torn += read.result != Result::Read || (read.bytes != a && read.bytes != b);
    }
    first.join();
    second.join();
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(filesIn(tw.dataDir()), 2) << "the settings file and the page, nothing beside";
}

TEST(FileWriter, ReadersSeeWhatIsHandedAndFailuresAreLoggedOncePerRun) {
    testing_support::TestWorld tw({.appScenes = false});
    // A log apart from the world's own, so the counts below see only what this writer reports.
    engine::Log log(false);
    const auto file = tw.dataDir() / "pages" / "one.bin";
    auto lines = [&](std::string_view text) {
        return std::count_if(log.entries().begin(), log.entries().end(),
                             [&](const auto& e) { return e.text.find(text) != std::string::npos; });
    };
    {
        engine::FileWriter files(log);
        files.write(file, Bytes{1});
        EXPECT_EQ(files.read(file, 10).bytes, Bytes{1}) << "written or not, the latest is read";
        // After the flush the plain readFile must find the bytes, which shows they are on disk and
        // not just remembered by the writer.
        files.flush();
        EXPECT_EQ(engine::readFile(file, 10).bytes, Bytes{1});

        // A folder that cannot be made: every save fails the same way.
        const auto blocked = tw.dataDir() / "blocker" / "two.bin";
        std::ofstream(tw.dataDir() / "blocker") << "x";
        // Twenty failures in a row must give a single log line, and the last bytes handed over,
        // 19, are the ones kept.
        for (std::uint8_t i = 0; i < 20; ++i) {
            files.write(blocked, Bytes{i});
            files.flush();
        }
        files.logReports();
        EXPECT_EQ(lines("files: cannot make"), 1);
        EXPECT_EQ(files.read(blocked, 10).bytes, Bytes{19});
        // With the obstacle gone, saving another file is enough to get the blocked one written
        // too, without handing it over again.
        std::filesystem::remove(tw.dataDir() / "blocker");
        files.write(file, Bytes{2});
        files.flush();
        files.logReports();
        EXPECT_EQ(lines("files: saving works again"), 1);
        EXPECT_EQ(engine::readFile(blocked, 10).bytes, Bytes{19}) << "kept and written later";

        std::ofstream(tw.dataDir() / "blocker2") << "x";
        // No flush follows: the writer goes out of scope with this save still impossible, and has
        // to name the lost file in the log.
        files.write(tw.dataDir() / "blocker2" / "three.bin", Bytes{3});
    }
    EXPECT_EQ(lines("blocker2/three.bin could not be saved"), 1);
    EXPECT_EQ(engine::readFile(file, 10).bytes, Bytes{2});
}

}  // namespace
