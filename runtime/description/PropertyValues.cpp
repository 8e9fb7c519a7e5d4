// Encoding and decoding of each kind of property value.
#include "PropertyValues.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace rt::description {

namespace {

// Field names in the order rectValues returns the members, so index i names the same value in the
// rectangle errors of both the writer and the reader.
const char* const rectFields[] = { "left", "top", "width", "height" };

// The four values in stored order, writable or not as the rectangle is.
template <typename R>
auto rectValues(R& rect)
{
    // Pointers to the four members; given a const Rect they point to const, so the same helper
    // serves the writer, which only reads them, and the reader, which fills them.
    return std::array { &rect.left, &rect.top, &rect.width, &rect.height };
}

// A stored image runs from the start-of-image marker through the end-of-image marker.
bool jpegFramed(std::span<const uint8_t> data)
{
    // Requires at least four bytes so that the opening FF D8 and the closing FF D9 cannot share
    // bytes; a three-byte FF D8 D9 fails even though both ends look right.
    return data.size() >= 4 && data[0] == 0xFF && data[1] == 0xD8 && data[data.size() - 2] == 0xFF
        && data.back() == 0xD9;
}

std::span<const uint8_t> asBytes(const std::string& text)
{
    // Views the characters as unsigned bytes without copying; the span is valid only while `text`
    // lives unchanged.
    return { reinterpret_cast<const uint8_t*>(text.data()), text.size() };
}

}

void writeString(ByteWriter& out, const std::string& text)
{
    // Both checks run before anything is written, so a refused string leaves `out` as it was.
    if (text.size() > maxStringSize)
        throw std::invalid_argument("text is " + std::to_string(text.size()) + " bytes, more than 65535");
    // The stored form ends in a 0 terminator and readString refuses a 0 inside the text, so
    // refusing it here keeps a write followed by a read giving back the same string.
    if (auto zero = text.find('\0'); zero != std::string::npos)
        throw std::invalid_argument("text holds a 0 byte at index " + std::to_string(zero));
    // Length, bytes, then terminator: "ab" takes 5 bytes, the 16-bit length 2, 'a', 'b' and the 0.
    out.u16(uint16_t(text.size()));
    out.bytes(asBytes(text));
    out.u8(0);
}

void writeValue(ByteWriter& out, Encoding, const std::string& text)
{
    writeString(out, text);
}

void writeValue(ByteWriter& out, Encoding, uint32_t value)
{
    out.u32(value);
}

void writeValue(ByteWriter& out, Encoding encoding, const Rect& rect)
{
    auto values = rectValues(rect);
    for (size_t i = 0; i < 4; ++i) {
        // ClientArea stores each value in 32 bits, and the cast keeps a negative value's bit
        // pattern for readValue's int32_t to restore; any other encoding uses 16 bits and refuses
        // values outside 0..65535, such as a left of -1 or a width of 70000.
        if (encoding == Encoding::ClientArea) {
            out.u32(uint32_t(*values[i]));
        } else if (*values[i] < 0 || *values[i] > 0xFFFF) {
            throw std::invalid_argument(std::string(rectFields[i]) + " " + std::to_string(*values[i])
                + " does not fit 0..65535");
        } else {
            out.u16(uint16_t(*values[i]));
        }
    }
}

void writeValue(ByteWriter& out, Encoding, uint8_t value)
{
    out.u8(value);
}

void writeValue(ByteWriter& out, Encoding, uint16_t value)
{
    out.u16(value);
}

void writeValue(ByteWriter& out, Encoding, const FontValue& font)
{
    // The face length goes into a single byte, so it is checked before any byte is written.
    if (font.face.size() > maxFaceSize)
        throw std::invalid_argument("face name is " + std::to_string(font.face.size()) + " bytes, more than 255");
    // Unlike writeString, the face name ends this value with an 8-bit length and no terminator.
    out.u8(fontVersion);
    out.u16(font.charset);
    out.u8(font.style);
    out.u16(font.weight);
    out.u32(font.size);
    out.u8(uint8_t(font.face.size()));
    out.bytes(asBytes(font.face));
}

void writeValue(ByteWriter& out, Encoding, const std::vector<uint8_t>& picture)
{
    // The stored size adds the header to the data size in 32 bits; comparing against the maximum
    // minus the header keeps that sum from wrapping.
    if (picture.size() > std::numeric_limits<uint32_t>::max() - pictureHeaderSize)
        throw std::invalid_argument("image is " + std::to_string(picture.size()) + " bytes, too large to store");
    if (!jpegFramed(picture))
        throw std::invalid_argument("image is not a JPEG file from FF D8 through FF D9");
    // The outer size counts the tag and the inner data size that follow plus the data, which
    // readValue checks against the inner size.
    out.u32(uint32_t(picture.size()) + pictureHeaderSize);
    out.u32(pictureTag);
    out.u32(uint32_t(picture.size()));
    out.bytes(picture);
}

void writeValue(ByteWriter& out, Encoding, const std::array<uint8_t, 4>& raw)
{
    // Written as is, with no length and no check.
    out.bytes(raw);
}

void readString(ByteCursor& in, std::string_view what, std::string& text)
{
    std::string name(what);
    uint16_t length = in.u16(name + " length");
    size_t start = in.offset();
    // `start` is taken before the text so a 0 byte's error offset is `start` plus its index in the
    // text.
    auto bytes = in.bytes(length, name + " text");
    if (auto zero = std::ranges::find(bytes, 0); zero != bytes.end())
        ByteCursor::failAt(start + size_t(zero - bytes.begin()), name + " text holds a 0 byte");
    // Taken before the read so the error points at the terminator byte itself.
    size_t terminatorAt = in.offset();
    if (uint8_t terminator = in.u8(name + " terminator"); terminator != 0)
        ByteCursor::failAt(terminatorAt, name + " terminator is " + hex(terminator, 2) + ", not 0");
    // Assigned only after every check, so a failed read leaves `text` as it was.
    text.assign(bytes.begin(), bytes.end());
}

void readValue(ByteCursor& in, Encoding, std::string& text)
{
    readString(in, "string", text);
}

void readValue(ByteCursor& in, Encoding, uint32_t& value)
{
    value = in.u32("colour");
}

void readValue(ByteCursor& in, Encoding encoding, Rect& rect)
{
    auto values = rectValues(rect);
    for (size_t i = 0; i < 4; ++i) {
        std::string what = std::string("rectangle ") + rectFields[i];
        *values[i] = encoding == Encoding::ClientArea ? int32_t(in.u32(what)) : in.u16(what);
    }
}

void readValue(ByteCursor& in, Encoding, uint8_t& value)
{
    value = in.u8("byte value");
}

void readValue(ByteCursor& in, Encoding, uint16_t& value)
{
    value = in.u16("16-bit value");
}

void readValue(ByteCursor& in, Encoding, FontValue& font)
{
    // Taken before the version byte so a wrong version is reported at its own offset.
    size_t start = in.offset();
    if (uint8_t version = in.u8("font version"); version != fontVersion)
        ByteCursor::failAt(start, "font version is " + std::to_string(version) + ", not 1");
    font.charset = in.u16("font character set");
    font.style = in.u8("font style");
    font.weight = in.u16("font weight");
    font.size = in.u32("font size");
    uint8_t faceLength = in.u8("face name length");
    auto face = in.bytes(faceLength, "face name");
    font.face.assign(face.begin(), face.end());
}

void readValue(ByteCursor& in, Encoding, std::vector<uint8_t>& picture)
{
    uint32_t storedSize = in.u32("picture stored size");
    // `start` is the offset of the tag, just after the stored size; the data size lies at start +
    // 4 and the image at start + pictureHeaderSize.
    size_t start = in.offset();
    ByteCursor stream = in.take(storedSize, "picture", "the picture");
    if (uint32_t tag = stream.u32("picture tag"); tag != pictureTag)
        ByteCursor::failAt(start, "picture tag is " + hex(tag, 8) + ", not 0x0000746C");
    uint32_t dataSize = stream.u32("picture data size");
    // The two sizes must agree: a stored size of 1008 must come with a data size of 1000.
    if (dataSize != storedSize - pictureHeaderSize) {
        ByteCursor::failAt(start + 4, "picture stored size " + std::to_string(storedSize) + " is not its data size "
            + std::to_string(dataSize) + " plus 8");
    }
    auto data = stream.bytes(dataSize, "picture data");
    if (!jpegFramed(data))
        ByteCursor::failAt(start + pictureHeaderSize, "picture data is not a JPEG file from FF D8 through FF D9");
    picture.assign(data.begin(), data.end());
}

void readValue(ByteCursor& in, Encoding, std::array<uint8_t, 4>& raw)
{
    auto bytes = in.bytes(4, "4-byte value");
    std::ranges::copy(bytes, raw.begin());
}

}
