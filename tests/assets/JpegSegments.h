// Splits a JPEG file into its marker segments, checking every length against the data.
#pragma once

#include "description/ByteCursor.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace jpegcheck {

struct Segment {
    uint8_t marker = 0;             // the byte after 0xFF
    size_t offset = 0;              // of the 0xFF
    std::span<const uint8_t> body;  // after the length field; empty for SOI and EOI
    size_t bodyOffset = 0;
};

// From SOI to EOI, which must end the data. Entropy-coded data after SOS is skipped, not kept.
// Damaged files throw rt::FormatError naming the offset and the fault.
std::vector<Segment> readSegments(std::span<const uint8_t> file);

// A cursor over a segment's body whose offsets are the file's; JPEG fields are big-endian (u16be).
inline rt::ByteCursor bodyOf(const Segment& s) { return rt::ByteCursor(s.body, s.bodyOffset, "the segment"); }

}  // namespace jpegcheck
