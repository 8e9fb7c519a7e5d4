// Line breaking of captions, with a fake measure of 10 pixels a character.
#include "LineBreaker.h"

#include <cctype>
#include <gtest/gtest.h>

namespace {

// One case: a label used as the test name, the caption, the box width in pixels, and the lines
// expected.
struct BreakCase {
    const char* name;
    const char* text;
    int width;
    std::vector<const char*> lines;
};

// At 10 pixels a character, width 50 holds five characters: "aa bb" measures exactly 50, so "cc"
// starts a new line. In the split-word case, width 30 cuts "abcdefgh" into "abc", "def", "gh", and
// "ij" follows on its own line.
const BreakCase cases[] = {
    { "words fill each line", "aa bb cc", 50, { "aa bb", "cc" } },
    { "a doubled space takes the room of two", "aa  bb cc", 50, { "aa", "bb cc" } },
    { "a doubled space inside a line stays doubled", "aa  bb cc", 60, { "aa  bb", "cc" } },
    { "trailing spaces stay and do not force a break", "aa bb  ", 50, { "aa bb  " } },
    { "spaces at a break start no line", "aa   bb", 20, { "aa", "bb" } },
    { "leading spaces stay on the first line", "  aa bb", 50, { "  aa", "bb" } },
    { "a hyphen is an ordinary character", "ab- cd", 30, { "ab-", "cd" } },
    { "a hyphen gives no break without a space", "ab-cd ef", 50, { "ab-cd", "ef" } },
    { "a word wider than the box is split between characters", "abcdefgh ij", 30, { "abc", "def", "gh", "ij" } },
    { "a box narrower than one character still advances", "ab", 0, { "a", "b" } },
    { "an empty caption has no lines", "", 100, {} },
    { "a caption that fits is one line", "aa bb cc", 1000, { "aa bb cc" } },
};

class LineBreakerTest : public testing::TestWithParam<BreakCase> { };

TEST_P(LineBreakerTest, BreaksAsExpected)
{
    const BreakCase& c = GetParam();
    // Width is the QString size times 10, so each UTF-16 unit costs 10 pixels.
    const auto measure = [](const QString& s) { return 10 * static_cast<int>(s.size()); };
    std::vector<QString> expected;
    for (const char* line : c.lines)
        expected.push_back(QString::fromUtf8(line));
    EXPECT_EQ(rt::breakLines(QString::fromUtf8(c.text), c.width, measure), expected);
}

// Test names may hold only letters, digits and underscores, so each other character of the case
// label becomes '_'.
INSTANTIATE_TEST_SUITE_P(Cases, LineBreakerTest, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<BreakCase>& info) {
        std::string name;
        for (const char* p = info.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

}
