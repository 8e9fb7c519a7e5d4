// Splits a JPEG file into its marker segments, checking every length against the data.
#include "JpegSegments.h"

#include <cstdio>

namespace jpegcheck {
namespace {

constexpr uint8_t soi = 0xD8;
constexpr uint8_t eoi = 0xD9;
constexpr uint8_t sos = 0xDA;

std::string hex(unsigned value)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

[[noreturn]] void fail(size_t offset, const std::string& what)
{
    throw FormatError("at offset " + std::to_string(offset) + ": " + what);
}

bool isRestart(uint8_t marker) { return marker >= 0xD0 && marker <= 0xD7; }

// Scan data ends at the first 0xFF that is neither a stuffed zero nor a restart marker.
size_t skipScanData(std::span<const uint8_t> file, size_t from)
{
    for (size_t i = from; i + 1 < file.size(); ++i)
        if (file[i] == 0xFF && file[i + 1] != 0x00 && !isRestart(file[i + 1]))
            return i;
    fail(from, "scan data has no marker after it");
}

}  // namespace

void ByteCursor::need(size_t count, const char* what) const
{
    if (count > data_.size() - pos_)
        fail(offset(), std::string(what) + " needs " + std::to_string(count) + " bytes, "
            + std::to_string(data_.size() - pos_) + " left");
}

uint8_t ByteCursor::u8(const char* what)
{
    need(1, what);
    return data_[pos_++];
}

uint16_t ByteCursor::u16(const char* what)
{
    need(2, what);
    const uint16_t value = uint16_t(data_[pos_] << 8 | data_[pos_ + 1]);
    pos_ += 2;
    return value;
}

std::span<const uint8_t> ByteCursor::bytes(size_t count, const char* what)
{
    need(count, what);
    const auto out = data_.subspan(pos_, count);
    pos_ += count;
    return out;
}

std::vector<Segment> readSegments(std::span<const uint8_t> file)
{
    ByteCursor in(file);
    if (in.u8("SOI marker") != 0xFF || in.u8("SOI marker") != soi)
        fail(0, "not a JPEG file: no SOI marker");
    std::vector<Segment> segments{{soi, 0, {}, 2}};

    while (true) {
        Segment s;
        s.offset = in.offset();
        const uint8_t prefix = in.u8("marker");
        if (prefix != 0xFF)
            fail(s.offset, "expected a marker, found byte " + hex(prefix));
        s.marker = in.u8("marker code");
        if (s.marker == eoi) {
            s.bodyOffset = in.offset();
            segments.push_back(s);
            if (!in.atEnd())
                fail(in.offset(), "data goes on for " + std::to_string(in.remaining()) + " bytes after EOI");
            return segments;
        }
        if (s.marker == soi || s.marker == 0xFF || s.marker == 0x00 || isRestart(s.marker))
            fail(s.offset, "marker " + hex(s.marker) + " out of place");
        const uint16_t length = in.u16("segment length");
        if (length < 2)
            fail(s.offset + 2, "segment length " + std::to_string(length) + " is below 2");
        s.bodyOffset = in.offset();
        s.body = in.bytes(length - 2u, "segment body");
        segments.push_back(s);
        if (s.marker == sos) {
            const size_t end = skipScanData(file, in.offset());
            in.bytes(end - in.offset(), "scan data");
        }
    }
}

}  // namespace jpegcheck
