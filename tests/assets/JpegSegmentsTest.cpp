// The JPEG segment reader rejects damaged files with the offset and the fault, and never reads past them.
#include "JpegSegments.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A smallest well-formed file: SOI, a JFIF header, a scan with a stuffed 0xFF in its data, EOI.
const std::vector<uint8_t> fixture{
    0xFF, 0xD8,                                                        // 0: SOI
    0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01, 0x01,     // 2: APP0, length 16
    0x01, 0x01, 0x2C, 0x01, 0x2C, 0x00, 0x00,                         //    units, density, thumbnail
    0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00,       // 20: SOS, length 8
    0x12, 0xFF, 0x00, 0x34,                                           // 30: scan data
    0xFF, 0xD9,                                                       // 34: EOI
};

// Returns the FormatError text, or "no error" when the file is accepted. Any other exception
// escapes and fails the test.
std::string errorOf(const std::vector<uint8_t>& bytes)
{
    try {
        jpegcheck::readSegments(bytes);
    } catch (const rt::FormatError& e) {
        return e.what();
    }
    return "no error";
}

TEST(JpegSegments, SplitsTheFixture)
{
    // There are four entries: SOI, APP0, SOS and EOI. The stuffed 0xFF 0x00 at offset 31 stays in
    // the skipped scan data instead of making a segment.
    const auto segments = jpegcheck::readSegments(fixture);
    ASSERT_EQ(segments.size(), 4u);
    EXPECT_EQ(segments[1].marker, 0xE0);
    // 6 is APP0's offset of 2 plus 2 marker bytes and 2 length bytes; its length of 16 leaves a
    // 14-byte body.
    EXPECT_EQ(segments[1].bodyOffset, 6u);
    EXPECT_EQ(segments[1].body.size(), 14u);
    EXPECT_EQ(segments[2].marker, 0xDA);
    EXPECT_EQ(segments[2].body.size(), 6u);
    EXPECT_EQ(segments[3].marker, 0xD9);
    EXPECT_EQ(segments[3].offset, 34u);
}

TEST(JpegSegments, ReportsWhereAndWhat)
{
    struct Case {
        const char* name;
        size_t offset;
        std::vector<uint8_t> bytes;  // written over the fixture at offset
        std::string error;
    };
    // Each case patches the fixture at its offset. For example, 0xFF 0xFF at 4 asks for 65535 - 2
    // = 65533 body bytes where 36 - 6 = 30 remain. 0xD8 at 21 is reported at the 0xFF before it,
    // at 20.
    const Case cases[] = {
        {"no SOI", 1, {0xD9}, "not a JPEG file: no SOI marker (offset 0)"},
        {"length below 2", 4, {0x00, 0x01}, "segment length 1 is below 2 (offset 4)"},
        {"length past the end", 4, {0xFF, 0xFF}, "segment body needs 65533 bytes, only 30 left in the file (offset 6)"},
        {"byte where a marker belongs", 20, {0x00}, "expected a marker, found byte 0x00 (offset 20)"},
        {"second SOI", 21, {0xD8}, "marker 0xD8 out of place (offset 20)"},
        {"scan data runs to the end", 34, {0xFF, 0x00}, "scan data has no marker after it (offset 30)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = fixture;
        // The patch overwrites bytes in place, so every case keeps the fixture's 36 bytes.
        std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + std::ptrdiff_t(c.offset));
        EXPECT_EQ(errorOf(bytes), c.error);
    }
    // One extra byte after EOI is reported at 36, where it begins.
    std::vector<uint8_t> trailing = fixture;
    trailing.push_back(0x00);
    EXPECT_EQ(errorOf(trailing), "data goes on for 1 bytes after EOI (offset 36)");
}

TEST(JpegSegments, EveryTruncatedPrefixIsAnError)
{
    // Prefixes run from 0 to 35 bytes. Short ones fail inside a field read. At 34 or 35 bytes the
    // scan data has no marker after it, since a final lone 0xFF is never checked.
    for (size_t size = 0; size < fixture.size(); ++size) {
        SCOPED_TRACE("first " + std::to_string(size) + " bytes");
        const std::vector<uint8_t> prefix(fixture.begin(), fixture.begin() + std::ptrdiff_t(size));
        EXPECT_NE(errorOf(prefix), "no error");
    }
}

}  // namespace
