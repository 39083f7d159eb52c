#include "platform/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Ten pixels a byte, a space too.
Lines broken(std::string_view text, platform::LineBreaking breaking, int* measured = nullptr) {
    auto measure = [&](std::string_view s) {
        if (measured) *measured += int(s.size());
        return int(s.size()) * 10;
    };
    // The lines are copied into strings, so the result does not depend on how long the caller's
    // text lives.
    Lines out;
    for (std::string_view line : platform::breakLines(text, breaking, measure))
        out.emplace_back(line);
    return out;
}

TEST(TextLines, BreakBetweenWordsAtTheWidthAndAtEveryNewline) {
    struct Case {
        const char* text;
        int width;
        Lines lines;
    };
    // At 50 pixels "aa bb" is five bytes and just fits, so the limit is inclusive. Width 0 sets no
    // limit and leaves newlines as the only breaks. A word wider than the line stays whole, and of
    // two spaces only the one at the break is dropped.
    const Case cases[] = {
        {"aa bb cc", 50, {"aa bb", "cc"}},
        {"aa bb cc", 80, {"aa bb cc"}},
        {"aa bb cc", 0, {"aa bb cc"}},
        {"aa\nbb cc", 0, {"aa", "bb cc"}},
        {"aa\n\nbb", 100, {"aa", "", "bb"}},
        {"a longwordhere b", 50, {"a", "longwordhere", "b"}},
        {"longwordhere", 30, {"longwordhere"}},
        {"aa  bb", 50, {"aa ", "bb"}},
        {"", 50, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(broken(c.text, {.width = c.width}), c.lines) << c.text << " at " << c.width;
}

TEST(TextLines, LeaveOutWhatCannotBeOnScreenAndMeasureNoMoreThanTheRest) {
    std::string words;
    for (int i = 0; i < 10000; ++i) words += "abc ";
    int measured = 0;
    // Two words and their space take 70 pixels; a third word would make 110.
    Lines lines = broken(words, {.width = 80, .maxLines = 3, .maxCharacters = 100}, &measured);
    EXPECT_EQ(lines, (Lines{"abc abc", "abc abc", "abc abc"}));
    // The text is 40000 bytes long, so measuring far beyond the third line fails here.
    EXPECT_LT(measured, 40);

    std::string word(100000, 'x');
    measured = 0;
    EXPECT_EQ(broken(word, {.width = 80, .maxCharacters = 6}, &measured), Lines{"xxxxxx"});
    EXPECT_EQ(measured, 6 + 1);  // and the space
    EXPECT_EQ(broken(word + "\n" + word, {.maxLines = 1, .maxCharacters = 2}), Lines{"xx"});
    // Characters, not bytes: "ñ" is two.
    EXPECT_EQ(broken("\xC3\xB1\xC3\xB1\xC3\xB1", {.maxCharacters = 2}), Lines{"\xC3\xB1\xC3\xB1"});
}

}  // namespace
