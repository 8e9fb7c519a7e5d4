// The cursor reads little-endian values and stops cleanly, with offset and reason, at the end of its window.
#include "description/ByteCursor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

const uint8_t data[] = { 0x01, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xAA, 0xBB };

TEST(ByteCursor, ReadsLittleEndianAndCountsAbsoluteOffsets)
{
    rt::ByteCursor in(data);
    EXPECT_EQ(in.u8("a"), 0x01);
    EXPECT_EQ(in.u16("b"), 0x1234);
    EXPECT_EQ(in.u32("c"), 0x12345678u);

    // A window taken from the middle reports offsets of the whole buffer and cannot read past itself.
    rt::ByteCursor window = in.take(1, "window", "the window");
    EXPECT_EQ(window.offset(), 7u);
    EXPECT_EQ(window.u8("d"), 0xAA);
    EXPECT_EQ(in.offset(), 8u);
    try {
        window.u8("e");
        FAIL() << "read past the window";
    } catch (const rt::FormatError& e) {
        EXPECT_STREQ(e.what(), "e needs 1 byte, only 0 left in the window (offset 8)");
        EXPECT_EQ(e.within("block X at 3").detail(), "block X at 3: e needs 1 byte, only 0 left in the window");
    }
}

TEST(ByteCursor, ShortReadsFailWithoutMoving)
{
    rt::ByteCursor in(std::span<const uint8_t>(data).first(3), "the data");
    in.u8("first");
    EXPECT_THROW(in.u32("size"), rt::FormatError);
    // A count near the top of size_t must not wrap around the bounds check.
    EXPECT_THROW(in.bytes(std::numeric_limits<size_t>::max(), "huge"), rt::FormatError);
    EXPECT_THROW(in.take(std::numeric_limits<size_t>::max() - 1, "huge", "x"), rt::FormatError);
    EXPECT_EQ(in.offset(), 1u);
    EXPECT_EQ(in.u16("rest"), 0x1234);
    EXPECT_TRUE(in.atEnd());
}

TEST(ByteWriter, WritesLittleEndianAndPatchesReservedPlaces)
{
    rt::ByteWriter out;
    out.u32(0);
    out.u16(0x1234);
    out.u8(0x56);
    out.zeros(2);
    out.patchU32(0, 0xA1B2C3D4);
    EXPECT_EQ(out.release(), (std::vector<uint8_t> { 0xD4, 0xC3, 0xB2, 0xA1, 0x34, 0x12, 0x56, 0x00, 0x00 }));
}

}
