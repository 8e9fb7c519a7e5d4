// The reader gives back what the writer wrote, and rejects every damaged description with its offset and fault.
#include "DescriptionFixture.h"
#include "FileBytes.h"

#include "description/FormDescription.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Bytes = std::vector<uint8_t>;

// Written once; every damage case below alters its own copy.
const Bytes written = rt::writeDescription(fixture::smallForm());

// Writes value little-endian over four existing bytes; the tests use it to rewrite the description
// length field at offset 89.
void putU32(Bytes& bytes, size_t at, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = uint8_t(value >> (8 * i));
}

// Reading must rebuild records equal to the fixture, and writing them again must reproduce every
// byte.
TEST(DescriptionReader, WriteReadWriteGivesTheSameBytesAndRecords)
{
    auto read = rt::readDescription(written);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(*read.description, fixture::smallForm());
    EXPECT_EQ(rt::writeDescription(*read.description), written);
}

// Both captions end in the byte 0xFF; the reader has to take the length field's count rather than
// stop at the first 0xFF, or the last character would be lost.
TEST(DescriptionReader, CaptionsEndingInTheEndByteAreReadWhole)
{
    auto read = rt::readDescription(written);
    ASSERT_TRUE(read) << read.error;
    const auto& controls = read.description->controls;
    EXPECT_EQ(controls[0].caption, "\xC7\xE0\xE4\xE0\xED\xE8\xFF");
    EXPECT_EQ(controls[0].windowValue19, (std::array<uint8_t, 4> { 0x01, 0x00, 0x42, 0x00 }));
    EXPECT_EQ(controls[4].caption->size(), 23u);
    EXPECT_EQ(uint8_t(controls[4].caption->back()), 0xFF);
    EXPECT_EQ(controls[4].alignment, 2);
}

// The committed seed file must equal the current writer output, so a format change makes this fail
// until the file is rewritten.
TEST(DescriptionReader, CommittedSeedIsTheFixture)
{
    // The fuzzer's seed; rewrite it from writeDescription(fixture::smallForm()) when the format changes.
    EXPECT_EQ(files::readBytes(ZORELIN_TEST_DATA "/description/small.frm"), written);
}

// Each case overwrites bytes at an offset and expects a fragment naming the block, the fault and
// where it was found.
TEST(DescriptionReader, RejectsDamageWithItsOffsetAndFault)
{
    struct Case {
        size_t offset;
        Bytes over;
        const char* error;
    };
    // The last two bytes are the ChildrenEnd link and DescriptionEnd, so this is the offset of
    // ChildrenEnd.
    const size_t lastLink = written.size() - 2;
    // Worked examples: the length field at 89 holds 462; 463 reaches one byte past the 551 handed
    // over, and 461 ends at 550. The window's size 0x3E is 62; 63 disagrees with the walk, 61 ends
    // at 154, before the end byte. Writing 00 00 01 at 93 makes the size 0x00010000, 65536. A name
    // length of 4 reads '1' (0x31) where the terminator should be.
    const Case cases[] = {
        // Preamble.
        { 1, { 0xCD }, "magic is 0xFF 0xCD, not 0xFF 0xCC (offset 0)" },
        { 2, { 0x05 }, "the preamble gives 5 child blocks, but 4 follow (offset 2)" },
        { 2, { 0x03 }, "the preamble gives 3 child blocks, but more follow (offset 467)" },
        { 4, { 0x30 }, "the preamble gives 48 as the highest control id, but it is 29 (offset 4)" },
        { 37, { 0x3B }, "class identifier is not that of a Form (offset 37)" },
        { 70, { 0x01 }, "reserved byte is 0x01, not 0 (offset 70)" },
        { 89, { 0xCF }, "description length 463 runs past the 551 bytes handed over (offset 89)" },
        { 89, { 0xCD }, "description length 461 ends the description at offset 550, but 551 bytes were handed over" },
        // Block frame.
        { 93, { 0x3F }, "block Form1 at 93: block size 63 disagrees with the block's walked length 62 (offset 155)" },
        { 93, { 0x3D }, "block Form1 at 93: the block ends without its end byte 0xFF (offset 154)" },
        { 93, { 0x00, 0x00, 0x01 }, "block at 93: block size 65536 runs past the end of the description (offset 93)" },
        { 93, { 0x02 }, "block at 93: block size 2 runs back into its own size field (offset 93)" },
        { 97, { 0x05 }, "block Form1 at 93: the window's control id is 5, not 0 (offset 97)" },
        { 98, { 0x04 }, "block at 93: name terminator is 0x31, not 0 (offset 104)" },
        { 98, { 0x06 }, "block at 93: name text holds a 0 byte (offset 105)" },
        { 106, { 0x07 }, "block Form1 at 93: kind byte 0x07 is not a known control kind (offset 106)" },
        { 106, { 0x01 }, "block Form1 at 93: the first block is a Label, not a Form (offset 106)" },
        { 173, { 0x0D }, "block Command22 at 156: a Form block may stand only first (offset 173)" },
        { 160, { 0x00 }, "block Command22 at 156: control id 0 is already used by block Form1 (offset 160)" },
        { fixture::label1At + 12, { '2' }, "block Label2 at 467: the name is already used by the block at 219" },
        { 154, { 0x30 }, "block Form1 at 93: property code 0x30 is not a Form property (offset 154)" },
        // Property lists: codes, then values running past the block or holding the wrong bytes.
        { 174, { 0x7E }, "block Command22 at 156: property code 0x7E is not a CommandButton property (offset 174)" },
        { 189, { 0x04 }, "block Command22 at 156: property code 0x04 does not rise above 0x04 (offset 189)" },
        { 175, { 0xFF }, "block Command22 at 156: Caption (code 0x01): string text needs 255 bytes, only 41 left in "
                         "the block (offset 177)" },
        { 177, { 0x00 }, "block Command22 at 156: Caption (code 0x01): string text holds a 0 byte (offset 177)" },
        { 179, { 0x41 }, "block Command22 at 156: Caption (code 0x01): string terminator is 0x41, not 0 (offset 179)" },
        { 193, { 0x02 }, "block Command22 at 156: Font (code 0x1D): font version is 2, not 1 (offset 193)" },
        { 203, { 0x0E }, "block Command22 at 156: the block ends without its end byte 0xFF (offset 218)" },
        { 203, { 0x10 }, "Font (code 0x1D): face name needs 16 bytes, only 14 left in the block (offset 204)" },
        { 436, { 0x0F }, "block Image1 at 420: Picture (code 0x02): picture stored size 15 is not its data size 6 "
                         "plus 8 (offset 444)" },
        { 436, { 0x40 }, "block Image1 at 420: Picture (code 0x02): picture needs 64 bytes, only 26 left in the block" },
        { 440, { 0x6D }, "Picture (code 0x02): picture tag is 0x0000746D, not 0x0000746C (offset 440)" },
        { 448, { 0xFE }, "Picture (code 0x02): picture data is not a JPEG file from FF D8 through FF D9 (offset 448)" },
        { 453, { 0xD8 }, "Picture (code 0x02): picture data is not a JPEG file from FF D8 through FF D9 (offset 448)" },
        { fixture::image1At + 43, { 0x05 }, "block Image1 at 420: property code 0x05 is not an Image property (offset 463)" },
        // Links.
        { 155, { 0x03 }, "after the window's block: link 0x03 is not ChildrenFollow (0x01) (offset 155)" },
        { 218, { 0x04 }, "after block Command22: link 0x04 is neither SiblingFollows (0x03) nor ChildrenEnd (0x02) "
                         "(offset 218)" },
        { lastLink, { 0x03 }, "the preamble gives 4 child blocks, but more follow (offset 550)" },
        { lastLink + 1, { 0x03 }, "after ChildrenEnd: 0x03 is not DescriptionEnd (0x04) (offset 550)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("offset " + std::to_string(c.offset) + ": " + c.error);
        Bytes damaged = written;
        // Only the listed bytes change; every other byte stays as written.
        std::ranges::copy(c.over, damaged.begin() + long(c.offset));
        auto read = rt::readDescription(damaged);
        ASSERT_FALSE(read);
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    }
}

// The extra byte follows DescriptionEnd. The length field is rewritten to cover it, so the length
// check passes and only the trailing-byte check can fail, at the old size 551.
TEST(DescriptionReader, RejectsBytesAfterDescriptionEnd)
{
    Bytes longer = written;
    longer.push_back(0x04);
    putU32(longer, 89, uint32_t(longer.size() - 89));
    auto read = rt::readDescription(longer);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error, "1 byte(s) follow DescriptionEnd (offset 551)");
}

TEST(DescriptionReader, EveryTruncationFailsWithAnOffset)
{
    // Every prefix, from empty up to one byte short, must fail, and every failure must name an
    // offset.
    for (size_t size = 0; size < written.size(); ++size) {
        SCOPED_TRACE("first " + std::to_string(size) + " bytes");
        Bytes prefix(written.begin(), written.begin() + long(size));
        auto read = rt::readDescription(prefix);
        ASSERT_FALSE(read);
        EXPECT_NE(read.error.find("(offset "), std::string::npos) << read.error;

        // Told the shorter length, the reader must find the cut by walking.
        if (size >= 93) {
            putU32(prefix, 89, uint32_t(size - 89));
            read = rt::readDescription(prefix);
            ASSERT_FALSE(read);
            EXPECT_EQ(read.error.find("description length"), std::string::npos) << read.error;
        }
    }
}

}
