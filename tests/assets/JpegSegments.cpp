// Splits a JPEG file into its marker segments, checking every length against the data.
#include "JpegSegments.h"

#include <string>

namespace jpegcheck {
namespace {

constexpr uint8_t soi = 0xD8;
constexpr uint8_t eoi = 0xD9;
constexpr uint8_t sos = 0xDA;

// [[noreturn]] lets a function end on fail() with no return after it, as skipScanData does.
[[noreturn]] void fail(size_t offset, const std::string& what)
{
    rt::ByteCursor::failAt(offset, what);
}

// Restart markers 0xD0 to 0xD7 may sit inside entropy-coded data, so they do not end a scan.
bool isRestart(uint8_t marker) { return marker >= 0xD0 && marker <= 0xD7; }

// Scan data ends at the first 0xFF that is neither a stuffed zero nor a restart marker.
size_t skipScanData(std::span<const uint8_t> file, size_t from)
{
    // The condition i + 1 < size keeps file[i + 1] in range, so a 0xFF in the very last byte is
    // never taken as a marker. A 0xFF followed by 0x00 is stuffed data and is passed over.
    for (size_t i = from; i + 1 < file.size(); ++i)
        if (file[i] == 0xFF && file[i + 1] != 0x00 && !isRestart(file[i + 1]))
            return i;
    // The error points at the start of the scan data, not at the place where the data ran out.
    fail(from, "scan data has no marker after it");
}

}  // namespace

std::vector<Segment> readSegments(std::span<const uint8_t> file)
{
    rt::ByteCursor in(file, "the file");
    // The || stops after the first byte when it is not 0xFF; either way the fault is reported at
    // offset 0.
    if (in.u8("SOI marker") != 0xFF || in.u8("SOI marker") != soi)
        fail(0, "not a JPEG file: no SOI marker");
    // SOI has no length field, so its entry is built by hand: offset 0, an empty body and a body
    // offset of 2.
    std::vector<Segment> segments{{soi, 0, {}, 2}};

    while (true) {
        Segment s;
        s.offset = in.offset();
        const uint8_t prefix = in.u8("marker");
        if (prefix != 0xFF)
            fail(s.offset, "expected a marker, found byte " + rt::hex(prefix, 2));
        s.marker = in.u8("marker code");
        // EOI has no length field either, and it must be the last two bytes of the data.
        if (s.marker == eoi) {
            s.bodyOffset = in.offset();
            segments.push_back(s);
            if (!in.atEnd())
                fail(in.offset(), "data goes on for " + std::to_string(in.remaining()) + " bytes after EOI");
            return segments;
        }
        // A second SOI, 0xFF, 0x00 and restart markers are rejected here, before any length is
        // read.
        if (s.marker == soi || s.marker == 0xFF || s.marker == 0x00 || isRestart(s.marker))
            fail(s.offset, "marker " + rt::hex(s.marker, 2) + " out of place");
        const uint16_t length = in.u16be("segment length");
        // A length counts its own two bytes, so 16 leaves a 14-byte body. The error names the
        // offset of the length field.
        if (length < 2)
            fail(s.offset + 2, "segment length " + std::to_string(length) + " is below 2");
        s.bodyOffset = in.offset();
        s.body = in.bytes(length - 2u, "segment body");
        segments.push_back(s);
        // The scan's header is its body. The entropy-coded data after it is skipped up to the next
        // real marker, which the loop then reads.
        if (s.marker == sos) {
            const size_t end = skipScanData(file, in.offset());
            in.bytes(end - in.offset(), "scan data");
        }
    }
}

}  // namespace jpegcheck
