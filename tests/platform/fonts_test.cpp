/*
 * Checks the text file in which the font loader remembers the font files it found. A separate list
 * file records what a search gives on this machine, and the tests compare the main list with that
 * instead of with fixed paths. A usable list must be left alone, an unusable one replaced, and an
 * explicit check must refresh even a usable one.
 */
#include "platform/fonts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A list of font files in a folder of its own.
class FontListTest : public ::testing::Test {
  protected:
    // The process id in the name keeps test processes running at the same time apart. list_ spells
    // out the same folder, so the two must change together.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tumbleroo-fonts-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string listed() const {
        std::ifstream in(list_);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // Fonts object reads it.
    void write(const std::string& text) const { std::ofstream(list_) << text; }
    // What fontconfig picks, as a first start writes it.
    std::string searched() {
        // A different file from list_, which therefore does not exist until a test writes it.
        fs::path other = dir_ / "first.txt";
        {
            platform::Fonts fonts(other);
            EXPECT_NE(fonts.font(20, false), nullptr);
        }
        std::ifstream in(other);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path dir_;
    fs::path list_ = fs::temp_directory_path() / ("tumbleroo-fonts-" + std::to_string(getpid())) /
                     "font-files.txt";
};

TEST_F(FontListTest, AFirstStartNamesTheFilesItFoundAndTheNextOpensThem) {
    std::string found = searched();
    ASSERT_FALSE(found.empty());
    std::string regular = found.substr(0, found.find('\n'));
    // The next start takes what the list names, here the regular file for both weights.
    write(regular + "\n" + regular + "\n");
    platform::Fonts fonts(list_);
    EXPECT_NE(fonts.font(20, true), nullptr);
    // Where bold has a file of its own, a search would have written another second line, so the
    // unchanged text shows that the list was used.
    EXPECT_EQ(listed(), regular + "\n" + regular + "\n");
}

TEST_F(FontListTest, AListNamingWhatIsGoneOrNothingIsSearchedAgain) {
    std::string found = searched();
    // Files that do not exist, one line where two are needed, and an empty list.
    for (const std::string& stale : {std::string("/nowhere/a.ttf\n/nowhere/b.ttf\n"),
                                     std::string("one line\n"), std::string("")}) {
        write(stale);
        {
            platform::Fonts fonts(list_);
            EXPECT_NE(fonts.font(20, false), nullptr) << stale;
        }
        EXPECT_EQ(listed(), found) << stale;
    }
}

TEST_F(FontListTest, ACheckPutsWhatFontconfigPicksNowInTheList) {
    std::string found = searched();
    std::string regular = found.substr(0, found.find('\n'));
    write(regular + "\n" + regular + "\n");
    {
        platform::Fonts fonts(list_);
        fonts.checkList();
    }
    // Read after the Fonts object is gone; the test does not show that the list is complete as
    // soon as checkList returns.
    EXPECT_EQ(listed(), found);
}

}  // namespace
