/*
 * Runs small scripts against a world holding two test scenes and checks the outcome through the
 * returned result, the state of the world and its written dump. A session registers the scenes and
 * loads the home one; each run then feeds text to the script runner on that same world, so a later
 * run goes on from where the earlier one left it. Some cases bypass the session's string route and
 * hand the runner a file path or a stream that breaks, to pin down the line number at which a
 * failure is reported.
 */
#include "platform/script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <streambuf>
#include <string>

#include "platform/dump.h"
#include "tests/platform/session_scene.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

struct Session {
    TestWorld tw{{.appScenes = false}};
    Session() {
        // The scenes have to be registered before the load, which picks the home scene by name.
        testing_support::registerSessionScenes(tw.world());
        tw.load(testing_support::kSessionHome);
    }
    // Each call wraps its text in a new stream, so line numbers start again at 1 while the scene
    // and settings carry over.
    platform::ScriptResult run(const std::string& script) {
        std::istringstream in(script);
        return platform::runScript(tw.world(), tw.driver(), in);
    }
    std::string dump() {
        std::ostringstream out;
        platform::writeDump(tw.world(), out);
        return out.str();
    }
};

TEST(Script, EachLineIsAcceptedOrRejected) {
    struct Case {
        const char* line;
        bool ok;
    };
    // The third number of a tap passes at 9 and is refused at -1 and 10. Numbers may carry an
    // exponent (1e2) but no hex prefix or unit, and command names must match in case. A click may
    // give the full path or just the object's name.
    const Case cases[] = {
        {"wait 0.25", true},
        {"wait 0", true},
        {"frames 3", true},
        {"down 10 20", true},
        {"move 10.5 20 1", true},
        {"up 10 20 1", true},
        {"tap 1e2 50 9", true},
        {"\tkey ctrl  ", true},
        {"key back", true},
        {"type ¡Hola, niño!", true},
        {"load SessionOther", true},
        {"click Canvas/Play", true},
        {"click Play", true},
        {"# a comment", true},
        {"   ", true},
        {"wait", false},
        {"wait -1", false},
        {"wait 1s", false},
        {"wait nan", false},
        {"wait inf", false},
        {"wait 1 2", false},
        {"wait 100000", false},
        {"frames 1.5", false},
        {"frames 999999999999", false},
        {"tap 10", false},
        {"tap 10 20 3 4", false},
        {"tap x 20", false},
        {"tap 10 20 -1", false},
        {"tap 10 20 10", false},
        {"tap 0x10 20", false},
        {"key escape", false},
        {"key", false},
        {"click Canvas/Nothing", false},
        {"click", false},
        {"load ../../etc/passwd", false},
        {"load Nowhere", false},
        {"load", false},
        {"type", false},
        {"jump 1", false},
        {"TAP 1 2", false},
    };
    for (const Case& c : cases) {
        // A new session for each line, since lines such as "key back" or "load" change the world
        // that the next case would start from.
        Session s;
        platform::ScriptResult r = s.run(c.line);
        EXPECT_EQ(r.ok, c.ok) << c.line << ": " << r.error;
        if (!c.ok) {
            EXPECT_EQ(r.line, 1) << c.line;
            EXPECT_FALSE(r.error.empty()) << c.line;
        }
    }
}

TEST(Script, StopsAtTheFirstBadLineAndSaysWhere) {
    Session s;
    platform::ScriptResult r = s.run("# start\n\nframes 1\nkey jump\nclick Canvas/Play\n");
    EXPECT_FALSE(r.ok);
    // Comments and blank lines are counted too, which makes "key jump" the fourth line.
    EXPECT_EQ(r.line, 4);
    EXPECT_NE(r.error.find("key"), std::string::npos) << r.error;
    // Had the click after the bad line still run, the label would read "Plays: 1".
    EXPECT_EQ(s.tw.text("Canvas/Label"), "Ready");
}

TEST(Script, DrivesTheSceneAndTheDumpShowsTheResult) {
    Session s;
    // Play is pressed three times: by the click, by a press with pointer 2 that drifts 5 across
    // and 2 down before its release, and by the tap. Hence the count of 3 and the ring at 3 / 4 =
    // 0.75 below.
    platform::ScriptResult r = s.run(
        "# the Play button is at the left of the screen centre\n"
        "click Canvas/Play\n"
        "wait 0.5\n"
        "down 340 360 2\n"
        "move 345 362 2\n"
        "up 345 362 2\n"
        "tap 340 360\n"
        "frames 2\n");
    ASSERT_TRUE(r.ok) << r.line << ": " << r.error;
    std::string dump = s.dump();
    EXPECT_NE(dump.find(R"("scene":"SessionHome")"), std::string::npos);
    EXPECT_NE(dump.find(R"("path":"Canvas/Label","name":"Label","active":true,"text":"Plays: 3")"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find(R"("plays":"3")"), std::string::npos);
    EXPECT_NE(dump.find(R"("fillAmount":0.75)"), std::string::npos);
    // The text stops right after the time key, so a sound matches whatever moment it was played
    // at.
    const std::string sound = R"({"clip":"Sonidos/click","source":"Canvas","volume":0.5,"time":)";
    int sounds = 0;
    for (auto at = dump.find(sound); at != std::string::npos; at = dump.find(sound, at + 1))
        ++sounds;
    EXPECT_EQ(sounds, 3) << dump;
    const auto& played = s.tw.world().audio.played();
    ASSERT_EQ(played.size(), 3u);
    // The half-second wait lies between the click and the press that caused these two sounds.
    EXPECT_GE(played[1].time - played[0].time, 0.5);

    // The extra frame lets the scene change happen before activeScene is read.
    ASSERT_TRUE(s.run("click Canvas/Next\nframes 1\n").ok);
    EXPECT_EQ(s.tw.world().activeScene(), "SessionOther");
    ASSERT_TRUE(s.run("key back\nframes 1\n").ok);
    EXPECT_EQ(s.tw.world().activeScene(), "SessionHome");
}

// Only a regular file of sane size is read; what cannot be read stops the script where it did.
TEST(Script, WhatIsNoScriptFileIsAnError) {
    Session s;
    const std::filesystem::path dir = s.tw.dataDir();
    {
        std::ofstream huge(dir / "huge.txt");
        huge << "frames 1\n";
    }
    // The only line in the file is a valid command, so the 1 GiB size alone must cause the
    // refusal.
    std::filesystem::resize_file(dir / "huge.txt", std::uintmax_t(1) << 30);  // sparse
    std::filesystem::create_symlink("/proc/self/mem", dir / "mem.txt");
    struct Case {
        std::filesystem::path file;
        int line;
    };
    const Case cases[] = {
        {dir / "none.txt", 0}, {dir, 0}, {"/dev/zero", 0}, {dir / "huge.txt", 0},
        {dir / "mem.txt", 1},
    };
    for (const Case& c : cases) {
        platform::ScriptResult r = platform::runScriptFile(s.tw.world(), s.tw.driver(), c.file);
        EXPECT_FALSE(r.ok) << c.file;
        EXPECT_EQ(r.line, c.line) << c.file << ": " << r.error;
        EXPECT_FALSE(r.error.empty()) << c.file;
    }
}

// Gives its text, then fails as a stream does when memory runs out.
class FailingBuffer : public std::streambuf {
  public:
    explicit FailingBuffer(std::string text) : text_(std::move(text)) {}

  protected:
    // The first call exposes the whole text at once; the next one, made when that is used up,
    // throws, and the istream's reading functions turn this into a bad stream state. The text must
    // not be empty, because its first character is returned.
    int_type underflow() override {
        if (given_) throw std::bad_alloc();
        given_ = true;
        setg(text_.data(), text_.data(), text_.data() + text_.size());
        return traits_type::to_int_type(text_[0]);
    }

  private:
    std::string text_;
    bool given_ = false;
};

TEST(Script, AReadFailureOrAnOverlongLineStopsTheScriptAtItsLine) {
    Session s;
    FailingBuffer buffer("frames 1\nframes 1\n");
    std::istream failing(&buffer);
    platform::ScriptResult r = platform::runScript(s.tw.world(), s.tw.driver(), failing);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 3) << r.error;

    r = s.run("frames 1\n# " + std::string(5000, 'x') + "\nframes 1\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 2) << r.error;
    // This line of 4005 characters passes, while the 5002 of the comment above are too many, so
    // the length limit lies between them and applies to comments as well.
    r = s.run("type " + std::string(4000, 'x') + "\n");
    EXPECT_TRUE(r.ok) << r.error;
}

TEST(Script, ALeadingByteOrderMarkIsSkippedAndEchoedBytesAreEscaped) {
    Session s;
    EXPECT_TRUE(s.run("\xEF\xBB\xBF# a comment\nframes 1\n").ok);
    // The literal is split because the f of "frames" is a hex digit and would be taken into the
    // \xBF escape.
    EXPECT_TRUE(s.run("\xEF\xBB\xBF"
                      "frames 1\n")
                    .ok);
    platform::ScriptResult r = s.run(
        "frames 1\n\xEF\xBB\xBF"
        "frames 1\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 2);
    EXPECT_EQ(r.error, "unknown command \\xef\\xbb\\xbfframes");
    // The escape character and the stray \xFF are echoed as hex, while \xC3\xB1, a valid UTF-8
    // letter, stays as it is.
    r = s.run("click Canvas/\x1B[2J\xFF\xC3\xB1\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "click: no active object Canvas/\\x1b[2J\\xff\xC3\xB1");
    r = s.run("load \x07Nowhere\n");
    EXPECT_EQ(r.error, "load: unknown scene \\x07Nowhere");
}

}  // namespace
