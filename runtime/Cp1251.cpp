// Conversion between UTF-8 and Windows-1251, the code page of stored captions.
#include "Cp1251.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace rt::cp1251 {

namespace {

// The characters of bytes 0x80 to 0xFF; below that the code page is ASCII. 0 marks 0x98, which is unassigned.
constexpr std::array<char32_t, 128> upperHalf {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

constexpr char32_t replacement = 0xFFFD;

// Decodes one UTF-8 sequence at `pos`; rejects overlong forms, surrogates and code points past U+10FFFF.
std::optional<char32_t> decode(std::string_view text, size_t& pos)
{
    // The caller must pass a position inside the text; the lead byte is consumed at once, and an
    // ASCII byte is its own code point.
    auto lead = uint8_t(text[pos++]);
    if (lead < 0x80)
        return lead;
    // Leads 0xC0 to 0xDF take one continuation byte, 0xE0 to 0xEF two and 0xF0 and up three. A
    // stray continuation byte (0x80 to 0xBF) cannot start a sequence and fails.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    // A lead above 0xF4 could only give code points past U+10FFFF. The length check fails a
    // sequence cut off by the end of the text; since pos is at most the size, the subtraction
    // cannot wrap.
    if (extra < 0 || lead > 0xF4 || text.size() - pos < size_t(extra))
        return std::nullopt;
    // Keeps the payload bits of the lead: 0x1F for one extra byte, 0x0F for two, 0x07 for three.
    // For example, C3 A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9.
    char32_t cp = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        auto next = uint8_t(text[pos++]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        cp = cp << 6 | (next & 0x3F);
    }
    // The smallest code point each length may carry; anything below it is overlong, so C0 80
    // (value 0 with one extra byte) is refused.
    constexpr char32_t smallest[] = { 0, 0x80, 0x800, 0x10000 };
    if (cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    return cp;
}

// Writes at most three bytes, which is enough for what toUtf8 passes: ASCII, table entries and
// U+FFFD.
void encode(char32_t cp, std::string& out)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | cp >> 6);
        out += char(0x80 | (cp & 0x3F));
    } else {
        // The table holds nothing beyond the Basic Multilingual Plane.
        out += char(0xE0 | cp >> 12);
        out += char(0x80 | (cp >> 6 & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

}

// Empty input gives an empty string, not an empty optional. One character that is not valid UTF-8,
// or that is missing from the code page, fails the whole conversion.
std::optional<std::string> fromUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        auto cp = decode(utf8, pos);
        if (!cp)
            return std::nullopt;
        if (*cp < 0x80) {
            out += char(*cp);
            continue;
        }
        // Code points below 0x80 never get here, so the zero that marks 0x98 is never matched and
        // nothing is ever written as byte 0x98.
        auto it = std::ranges::find(upperHalf, *cp);
        if (it == upperHalf.end())
            return std::nullopt;
        // The table position is the byte: entry i becomes 0x80 + i.
        out += char(0x80 + (it - upperHalf.begin()));
    }
    return out;
}

// Every byte has an answer, so this conversion cannot fail.
std::string toUtf8(std::string_view bytes)
{
    std::string out;
    // Upper-half characters take two or three UTF-8 bytes, so twice the input length is only a
    // starting size.
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        auto byte = uint8_t(c);
        char32_t cp = byte < 0x80 ? char32_t(byte) : upperHalf[byte - 0x80];
        // A zero byte is a real NUL and stays 0; only a zero from the table becomes U+FFFD.
        encode(cp == 0 && byte != 0 ? replacement : cp, out);
    }
    return out;
}

}
