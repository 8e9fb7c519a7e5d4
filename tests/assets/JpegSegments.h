// Splits a JPEG file into its marker segments, checking every length against the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace jpegcheck {

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Big-endian reads over one buffer; every read past the end throws naming the offset and the field.
class ByteCursor {
public:
    explicit ByteCursor(std::span<const uint8_t> data, size_t base = 0) : data_(data), base_(base) {}

    uint8_t u8(const char* what);
    uint16_t u16(const char* what);
    std::span<const uint8_t> bytes(size_t count, const char* what);

    size_t offset() const { return base_ + pos_; }  // within the whole file
    bool atEnd() const { return pos_ == data_.size(); }
    size_t remaining() const { return data_.size() - pos_; }

private:
    void need(size_t count, const char* what) const;

    std::span<const uint8_t> data_;
    size_t base_;
    size_t pos_ = 0;
};

struct Segment {
    uint8_t marker = 0;             // the byte after 0xFF
    size_t offset = 0;              // of the 0xFF
    std::span<const uint8_t> body;  // after the length field; empty for SOI and EOI
    size_t bodyOffset = 0;
};

// From SOI to EOI, which must end the data. Entropy-coded data after SOS is skipped, not kept.
std::vector<Segment> readSegments(std::span<const uint8_t> file);

}  // namespace jpegcheck
