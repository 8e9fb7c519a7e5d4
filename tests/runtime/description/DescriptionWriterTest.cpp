// The writer lays out the preamble, blocks and values byte for byte, and refuses what its format cannot hold.
#include "DescriptionFixture.h"

#include "description/FormDescription.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

using Bytes = std::vector<uint8_t>;

using fixture::concat;

// EXPECT_LE reports an overrun while the end is clamped, so a short buffer yields a failed
// comparison rather than a read past the vector.
Bytes slice(const Bytes& all, size_t from, size_t count)
{
    EXPECT_LE(from + count, all.size());
    return Bytes(all.begin() + long(from), all.begin() + long(std::min(all.size(), from + count)));
}

const Bytes written = rt::writeDescription(fixture::smallForm());

// The preamble is 5 bytes of magic, child count and highest id, then three 16-byte identifiers, 36
// zero bytes and the 4-byte length, 93 bytes in all. The length counts from offset 89 to the end:
// 551 - 89 = 462 = 0x1CE.
TEST(DescriptionWriter, PreambleCountsChildrenAndHighestIdAndLength)
{
    ASSERT_EQ(written.size(), fixture::totalSize);
    Bytes expected = concat({
        0xFF, 0xCC, 0x04, 0x00, 0x1D, // 4 children, highest control id 29
        0x27, 0x1A, 0x0E, 0x5B, 0x41, 0x3C, 0x6D, 0x4F, 0x9A, 0x12, 0x6E, 0x83, 0x0B, 0x55, 0xC4, 0x71,
        0x10, 0xD3, 0xA9, 0xE4, 0xB2, 0x77, 0x08, 0x4C, 0x81, 0x3F, 0x2D, 0x9C, 0x40, 0x6A, 0x1E, 0xB5,
        0x3A, 0x4F, 0xAD, 0x33, 0x99, 0x66, 0xCF, 0x11, 0xB7, 0x0C, 0x00, 0xAA, 0x00, 0x60, 0xD3, 0x93,
        Bytes(36, 0),
        0xCE, 0x01, 0x00, 0x00, // L = 551 - 89 = 462
    });
    EXPECT_EQ(slice(written, 0, 93), expected);
}

// The window's rectangle under code 0x35 stores four 32-bit values, so 1080 (0x438) becomes 38 04
// 00 00.
TEST(DescriptionWriter, WindowBlockHoldsOnlyItsOwnValues)
{
    Bytes expected = concat({
        0x3E, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, "Form1", 0x00, 0x0D,
        0x01, 0x07, 0x00, 0xC7, 0xE0, 0xE4, 0xE0, 0xED, 0xE8, 0xFF, 0x00, // "Задания", ending in я = 0xFF
        0x19, 0x01, 0x00, 0x42, 0x00,
        0x23, 0xFF, 0xFF, 0xFF, 0xFF,
        0x24, 0x05, 0x00, "Form1", 0x00,
        0x35, 0x38, 0x04, 0x00, 0x00, 0x09, 0x06, 0x00, 0x00, 0x82, 0x32, 0x00, 0x00, 0x92, 0x22, 0x00, 0x00,
        0xFF,
    });
    // The size 0x3E counts the block from its own size field through the end byte. The link byte
    // therefore sits at 93 + 62 = 155, and the next block starts at 156.
    ASSERT_EQ(expected.size(), 62u);
    EXPECT_EQ(slice(written, fixture::windowAt, 62), expected);
    EXPECT_EQ(written[155], 0x01) << "ChildrenFollow after the window's block";
    EXPECT_EQ(fixture::command22At, 156u);
}

// Here the rectangle uses 16-bit values: 11040 (0x2B20) becomes 20 2B. The font block holds
// version 1, charset 0xCC, two zero style bytes, weight 0x02BC (700), size 0x0002BF20 (180000) and
// a face length of 13.
TEST(DescriptionWriter, ButtonBlockMatchesForm1sCommand22)
{
    Bytes expected = concat({
        0x3E, 0x00, 0x00, 0x00, 0x01, 0x09, 0x00, "Command22", 0x00, 0x04,
        0x01, 0x02, 0x00, "22", 0x00,
        0x04, 0x20, 0x2B, 0x90, 0x06, 0xDF, 0x02, 0xDF, 0x02, // 11040, 1680, 735, 735
        0x11, 0x16, 0x00,
        0x1D, 0x01, 0xCC, 0x00, 0x00, 0xBC, 0x02, 0x20, 0xBF, 0x02, 0x00, 0x0D, "MS Sans Serif",
        0xFF, 0x03, // end byte, then SiblingFollows
    });
    EXPECT_EQ(slice(written, fixture::command22At, 63), expected);
}

TEST(DescriptionWriter, LabelKeepsA129ByteTextsLengthPlainAndUsesItsOwnCodes)
{
    // The caption starts after the 4-byte size, the id byte, the 2-byte name length, the 6 bytes
    // of "Label2", the terminator and the kind byte: 15 bytes past the block start.
    size_t caption = fixture::label2At + 4 + 1 + 2 + 6 + 1 + 1;
    // Code 0x01, then the length 129 as a plain little-endian 16-bit value, 81 00.
    EXPECT_EQ(slice(written, caption, 3), (Bytes { 0x01, 0x81, 0x00 }));
    EXPECT_EQ(written[caption + 3 + 128], 0x3F) << "the text's last byte, '?'";
    // The label's codes differ from the button's: its rectangle is 0x05, with 1080, 3960, 11535
    // and 4455 as 16-bit values. Its font is 0x25, with size 0x00057E40 (360000).
    Bytes rest = concat({
        0x00, // the text's terminator
        0x03, 0x0A, 0x00, 0x00, 0x80, // BackColor
        0x04, 0x00, 0x00, 0x80, 0x00, // ForeColor
        0x05, 0x38, 0x04, 0x78, 0x0F, 0x0F, 0x2D, 0x67, 0x11,
        0x0A, 0x00,
        0x12, 0x17, 0x00,
        0x25, 0x01, 0xCC, 0x00, 0x00, 0xBC, 0x02, 0x40, 0x7E, 0x05, 0x00, 0x0F, "Times New Roman",
        0xFF, 0x03,
    });
    EXPECT_EQ(slice(written, caption + 3 + 129, rest.size()), rest);
    // The Image1 block must start right after Label2's link byte.
    EXPECT_EQ(fixture::image1At, caption + 3 + 129 + rest.size());
}

TEST(DescriptionWriter, ImageFramesItsPictureWithStoredSizeTagAndDataSize)
{
    // The stored size 0x0E is the data size 6 plus 8, the four bytes of tag 0x746C plus the four
    // of the data size.
    Bytes expected = concat({
        0x2E, 0x00, 0x00, 0x00, 0x17, 0x06, 0x00, "Image1", 0x00, 0x18,
        0x02, 0x0E, 0x00, 0x00, 0x00, 0x6C, 0x74, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, // s = d + 8, tag, d
        0xFF, 0xD8, 0x01, 0x02, 0xFF, 0xD9,
        0x03, 0x98, 0x0D, 0xF8, 0x16, 0x21, 0x1B, 0x9F, 0x06,
        0x08, 0x00,
        0xFF, 0x03,
    });
    EXPECT_EQ(slice(written, fixture::image1At, expected.size()), expected);
}

TEST(DescriptionWriter, LastChildEndsTheChildrenAndDescriptionEndIsTheLastByte)
{
    // Label1's id byte holds 29, the highest id, which the preamble repeats.
    EXPECT_EQ(slice(written, fixture::label1At + 4, 1), Bytes { 29 });
    // The last three bytes are Label1's end byte, ChildrenEnd (0x02) and DescriptionEnd (0x04).
    EXPECT_EQ(slice(written, written.size() - 3, 3), (Bytes { 0xFF, 0x02, 0x04 }));
}

TEST(DescriptionWriter, EmptyStringIsThreeZeroBytes)
{
    auto form = fixture::smallForm();
    form.controls[1].caption = "";
    Bytes bytes = rt::writeDescription(form);
    // Command22's caption starts at 156 + 4 + 1 + 2 + 9 + 1 + 1 = 174. An empty text is its code,
    // a zero length and the terminator, followed directly by the rectangle code 0x04.
    size_t caption = fixture::command22At + 4 + 1 + 2 + 9 + 1 + 1;
    EXPECT_EQ(slice(bytes, caption, 5), (Bytes { 0x01, 0x00, 0x00, 0x00, 0x04 }));
}

TEST(DescriptionWriter, RefusesWhatTheFormatCannotHold)
{
    using Form = rt::FormDescription;
    // Each case spoils a fresh copy of the fixture and expects invalid_argument with a fragment
    // that names the control and the fault.
    struct Case {
        const char* name;
        std::function<void(Form&)> spoil;
        const char* error;
    };
    // Values are checked against the format's field widths: positions and sizes must fit 0..65535,
    // text lengths must fit in 16 bits, and face names in 255 bytes. A 0 byte in a name is shown
    // escaped as \x00 in the message.
    const Case cases[] = {
        { "property without a code in its kind", [](Form& f) { f.controls[1].foreColor = 0; },
            "control Command22: ForeColor has no code in a CommandButton" },
        { "window value on a label", [](Form& f) { f.controls[2].windowValue24 = "x"; },
            "control Label2: window value 0x24 has no code in a Label" },
        { "negative control position", [](Form& f) { f.controls[1].rect->left = -15; },
            "control Command22: rectangle: left -15 does not fit 0..65535" },
        { "control height past 16 bits", [](Form& f) { f.controls[2].rect->height = 65536; },
            "control Label2: rectangle: height 65536 does not fit 0..65535" },
        { "string past 16 bits", [](Form& f) { f.controls[2].caption = std::string(65536, 'a'); },
            "control Label2: Caption: text is 65536 bytes, more than 65535" },
        { "string holding a 0 byte", [](Form& f) { f.controls[1].caption = std::string("2\0" "2", 3); },
            "control Command22: Caption: text holds a 0 byte at index 1" },
        { "name holding a 0 byte", [](Form& f) { f.controls[3].name = std::string("Im\0", 3); },
            "control Im\\x00: name: text holds a 0 byte at index 2" },
        { "face name past 255 bytes", [](Form& f) { f.controls[4].font->face = std::string(256, 'F'); },
            "control Label1: Font: face name is 256 bytes, more than 255" },
        { "picture that is not a JPEG file", [](Form& f) { f.controls[3].picture->back() = 0xD8; },
            "control Image1: Picture: image is not a JPEG file from FF D8 through FF D9" },
        { "no records", [](Form& f) { f.controls.clear(); }, "needs the window's record" },
        { "first record not a Form", [](Form& f) { std::swap(f.controls[0], f.controls[1]); },
            "control Command22: the first record is a CommandButton, not the window's Form" },
        { "window id other than 0", [](Form& f) { f.controls[0].id = 50; },
            "control Form1: the window's control id is 50, not 0" },
        { "window without controls", [](Form& f) { f.controls.resize(1); }, "the window has no controls" },
        { "a second Form", [](Form& f) { f.controls[2].kind = rt::ControlKind::Form; },
            "control Label2: only the first record may be a Form" },
        { "control id twice", [](Form& f) { f.controls[4].id = 23; },
            "control Label1: control id 23 is used twice" },
        { "name twice", [](Form& f) { f.controls[4].name = "Label2"; }, "control Label2: the name is used twice" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form form = fixture::smallForm();
        c.spoil(form);
        try {
            (void)rt::writeDescription(form);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

}
