// Captions convert between UTF-8 and Windows-1251 without loss, and refuse what the code page cannot hold.
#include "Cp1251.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp1251, RussianAlphabetRoundTrips)
{
    const std::string upper = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    const std::string lower = "абвгдежзийклмнопрстуфхцчшщъыьэюя";
    auto bytes = rt::cp1251::fromUtf8(upper + lower + "Ёё");
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 66u);
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(uint8_t((*bytes)[i]), 0xC0 + i);
        EXPECT_EQ(uint8_t((*bytes)[32 + i]), 0xE0 + i);
    }
    EXPECT_EQ(uint8_t((*bytes)[64]), 0xA8);
    EXPECT_EQ(uint8_t((*bytes)[65]), 0xB8);
    EXPECT_EQ(rt::cp1251::toUtf8(*bytes), upper + lower + "Ёё");
}

TEST(Cp1251, AsciiAndPunctuationKeepTheirPlaces)
{
    auto bytes = rt::cp1251::fromUtf8("n  ?-№«»");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, "n  ?-\xB9\xAB\xBB");
}

TEST(Cp1251, RefusesWhatTheCodePageCannotHold)
{
    const char* cases[] = {
        "\xC3\xA9",         // é: not in the code page
        "\xE2\x82\xAC\xF0\x9F\x98\x80", // € fits, the emoji does not
        "\xEF\xBF\xBD",     // U+FFFD, which 0x98 reads as, cannot be written back
        "\xD0",             // a cut sequence
        "\xC0\xB0",         // an overlong form
        "\xED\xA0\x80",     // a surrogate
    };
    for (const char* utf8 : cases) {
        SCOPED_TRACE(utf8);
        EXPECT_FALSE(rt::cp1251::fromUtf8(utf8));
    }
    EXPECT_EQ(rt::cp1251::toUtf8("\x98"), "\xEF\xBF\xBD");
}

}
