// Writer and reader of icon images, sharing the header layout and the row rule.
#include "IconBitmap.h"

#include "description/ByteCursor.h"

#include <stdexcept>
#include <string>

namespace rt::resources {

namespace {

// The header is exactly 40 bytes as writeIconBitmap lays it out (three 32-bit fields, two 16-bit,
// two 32-bit, then 16 zero bytes), and checkHeader refuses any other size field.
constexpr uint32_t headerSize = 40;
constexpr uint32_t compressionNone = 0;
// The largest width and image height, on write and read alike; the stored height field may reach
// twice this.
constexpr int maxSide = 256;

bool supportedDepth(uint32_t bitCount)
{
    return bitCount == 1 || bitCount == 4 || bitCount == 8;
}

// Every row, of the colour bitmap and of the mask alike, is filled out to a multiple of 32 bits.
size_t rowBytes(int width, int bitCount)
{
    // Rounds bits up to whole 32-bit words: width 5 at 4 bits is 20 bits, (20 + 31) / 32 = 1 word,
    // 4 bytes; the 1-bit mask row of width 5 is also 4 bytes.
    return (size_t(width) * size_t(bitCount) + 31) / 32 * 4;
}

size_t imageBytes(int width, int height, int bitCount)
{
    // Colour rows plus mask rows, e.g. 32×32 at 4 bits: (16 + 4) × 32 = 640 bytes; this only fills
    // the header's image size, which the reader does not check.
    return (rowBytes(width, bitCount) + rowBytes(width, 1)) * size_t(height);
}

// Rows are stored from the bottom up, pixels packed from the high bit of each byte.
void writeRows(ByteWriter& out, const std::vector<uint8_t>& values, int width, int height, int bitCount)
{
    // `values` runs top-down, so its last row is written first.
    for (int y = height - 1; y >= 0; --y) {
        // A fresh zeroed row, so padding bits and bytes are 0.
        std::vector<uint8_t> row(rowBytes(width, bitCount), 0);
        for (int x = 0; x < width; ++x) {
            size_t bit = size_t(x) * size_t(bitCount);
            // At 4 bits pixel 0 shifts by 4 into the high nibble and pixel 1 by 0 into the low
            // one; a value wider than bitCount would spill into its neighbour, which
            // writeIconBitmap's index and mask checks rule out.
            row[bit / 8] |= uint8_t(values[size_t(y) * size_t(width) + size_t(x)] << (8 - bitCount - bit % 8));
        }
        out.bytes(row);
    }
}

std::vector<uint8_t> readRows(ByteCursor& cursor, int width, int height, int bitCount, const char* what)
{
    // Filled top-down from bottom-up rows; padding bits are skipped.
    std::vector<uint8_t> values(size_t(width) * size_t(height));
    for (int y = height - 1; y >= 0; --y) {
        auto row = cursor.bytes(rowBytes(width, bitCount), what);
        for (int x = 0; x < width; ++x) {
            size_t bit = size_t(x) * size_t(bitCount);
            values[size_t(y) * size_t(width) + size_t(x)]
                = uint8_t(row[bit / 8] >> (8 - bitCount - bit % 8) & ((1u << bitCount) - 1));
        }
    }
    return values;
}

// The writer's check throws std::invalid_argument, while the readers' errors come through
// ByteCursor::failAt.
void check(bool condition, const std::string& what)
{
    if (!condition)
        throw std::invalid_argument("icon image: " + what);
}

// Reads only; checkHeader follows. Width and height are read unsigned and cast, so a stored value
// with its high bit set becomes negative and fails the range checks.
BitmapHeader readHeaderFields(ByteCursor& cursor)
{
    BitmapHeader header;
    header.size = cursor.u32("the header size");
    header.width = int32_t(cursor.u32("the width"));
    header.height = int32_t(cursor.u32("the height"));
    header.planes = cursor.u16("the planes");
    header.bitCount = cursor.u16("the bits per pixel");
    header.compression = cursor.u32("the compression");
    header.imageSize = cursor.u32("the image size");
    header.xPixelsPerMeter = int32_t(cursor.u32("the horizontal resolution"));
    header.yPixelsPerMeter = int32_t(cursor.u32("the vertical resolution"));
    header.colorsUsed = cursor.u32("the colours used");
    header.colorsImportant = cursor.u32("the important colours");
    return header;
}

// Field offsets within the header, for errors about their values.
constexpr size_t sizeAt = 0, widthAt = 4, heightAt = 8, planesAt = 12, bitCountAt = 14, compressionAt = 16,
                 colorsUsedAt = 32;

// The offsets are counted from the header's first byte, which is offset 0 of the cursor in both
// readers.
void checkHeader(const BitmapHeader& header)
{
    auto fail = [](size_t at, const std::string& what) { ByteCursor::failAt(at, what); };
    if (header.size != headerSize)
        fail(sizeAt, "header size " + std::to_string(header.size) + " is not " + std::to_string(headerSize));
    if (header.width < 1 || header.width > maxSide)
        fail(widthAt, "width " + std::to_string(header.width) + " is not between 1 and " + std::to_string(maxSide));
    // The field covers colour bitmap and mask together, so it must be even and within 2..512; a
    // field of 64 means a 32-row image.
    if (header.height < 2 || header.height > 2 * maxSide || header.height % 2 != 0) {
        fail(heightAt, "height field " + std::to_string(header.height)
            + " is not twice an image height between 1 and " + std::to_string(maxSide));
    }
    if (header.planes != 1)
        fail(planesAt, "planes " + std::to_string(header.planes) + " is not 1");
    if (!supportedDepth(header.bitCount))
        fail(bitCountAt, std::to_string(header.bitCount) + " bits per pixel; only 1, 4 and 8 are supported");
    if (header.compression != compressionNone)
        fail(compressionAt, "compression " + std::to_string(header.compression) + " is not 0 (none)");
    // At 4 bits at most 16 colours may be declared; 0 passes and means the full table.
    if (header.colorsUsed > (1u << header.bitCount)) {
        fail(colorsUsedAt, std::to_string(header.colorsUsed) + " colours used is more than "
            + std::to_string(header.bitCount) + " bits per pixel can index");
    }
}

}

std::vector<uint8_t> writeIconBitmap(const IconBitmap& bitmap)
{
    int w = bitmap.width;
    int h = bitmap.height;
    check(w >= 1 && w <= maxSide && h >= 1 && h <= maxSide, "size out of range");
    check(supportedDepth(bitmap.bitCount), "unsupported bits per pixel");
    // The writer always emits a full table of 2, 16 or 256 entries and leaves colours used at 0.
    check(bitmap.palette.size() == size_t(1) << bitmap.bitCount, "the colour table must fill the depth");
    check(bitmap.pixels.size() == size_t(w) * size_t(h) && bitmap.mask.size() == size_t(w) * size_t(h),
        "pixel or mask count does not match the size");
    // With a full table, a valid index also fits in bitCount bits, which writeRows relies on.
    for (uint8_t index : bitmap.pixels)
        check(index < bitmap.palette.size(), "colour index " + std::to_string(index) + " is past the colour table");
    for (uint8_t bit : bitmap.mask)
        check(bit <= 1, "mask values are 0 or 1");

    ByteWriter out;
    out.u32(headerSize);
    out.u32(uint32_t(w));
    // Doubled for the mask, as checkHeader expects.
    out.u32(uint32_t(2 * h));
    out.u16(1);
    out.u16(bitmap.bitCount);
    out.u32(compressionNone);
    out.u32(uint32_t(imageBytes(w, h, bitmap.bitCount)));
    out.zeros(16);  // resolutions, colours used and important colours: 0 means "all" and "unspecified"
    // Stored as blue, green, red, then a 0 reserved byte.
    for (uint32_t rgb : bitmap.palette) {
        out.u8(uint8_t(rgb));
        out.u8(uint8_t(rgb >> 8));
        out.u8(uint8_t(rgb >> 16));
        out.u8(0);
    }
    writeRows(out, bitmap.pixels, w, h, bitmap.bitCount);
    writeRows(out, bitmap.mask, w, h, 1);
    return out.release();
}

BitmapHeader readBitmapHeader(std::span<const uint8_t> bytes)
{
    // The cursor starts at the header, so error offsets match the field offsets used by
    // checkHeader.
    ByteCursor cursor(bytes, "the icon image");
    BitmapHeader header = readHeaderFields(cursor);
    // Only the header is validated; the colour table and rows are not read.
    checkHeader(header);
    return header;
}

IconBitmap readIconBitmap(std::span<const uint8_t> bytes)
{
    ByteCursor cursor(bytes, "the icon image");
    BitmapHeader header = readHeaderFields(cursor);
    checkHeader(header);

    IconBitmap bitmap;
    bitmap.width = header.width;
    bitmap.height = header.height / 2;
    bitmap.bitCount = header.bitCount;
    // Fewer entries than the depth allows leave some indices unused; checkHeader has already
    // capped colorsUsed.
    uint32_t colours = header.colorsUsed != 0 ? header.colorsUsed : 1u << header.bitCount;
    // Blue, green, red and a reserved byte read as one little-endian word give 0x00RRGGBB.
    for (uint32_t i = 0; i < colours; ++i)
        bitmap.palette.push_back(cursor.u32("the colour table") & 0xFFFFFF);
    // Every out-of-range index is reported at the start of the colour bitmap, not at its own
    // pixel.
    size_t pixelsAt = cursor.offset();
    bitmap.pixels = readRows(cursor, bitmap.width, bitmap.height, bitmap.bitCount, "the colour bitmap");
    bitmap.mask = readRows(cursor, bitmap.width, bitmap.height, 1, "the mask");
    // Runs after the mask is read, so a short mask is reported before a bad index.
    for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
        if (bitmap.pixels[i] >= colours) {
            ByteCursor::failAt(pixelsAt,
                "pixel " + std::to_string(i) + " uses colour " + std::to_string(bitmap.pixels[i]) + " of a "
                    + std::to_string(colours) + "-entry colour table");
        }
    }
    return bitmap;
}

}
