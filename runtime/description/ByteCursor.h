// Bounds-checked reading and writing of byte buffers, with errors that name the offset. Little-endian,
// with big-endian reads for the other formats the project checks (JPEG).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Malformed input: what was wrong, where it was found, and the context that each level adds on the way up.
class FormatError : public std::runtime_error {
public:
    FormatError(size_t offset, std::string what);

    size_t offset() const { return m_offset; }
    const std::string& detail() const { return m_detail; }

    // The same error inside an outer context, e.g. "block Command22 at 156".
    FormatError within(std::string_view context) const;

private:
    size_t m_offset;
    std::string m_detail;
};

// Reads a window of a buffer. Offsets are absolute: counted from the first byte of the whole buffer, so a
// cursor over one block still reports the position in the description.
class ByteCursor {
public:
    // `extent` names what the window covers ("the description", "the block") for end-of-data errors.
    explicit ByteCursor(std::span<const uint8_t> bytes, std::string_view extent = "the data");
    // A window that begins `base` bytes into a larger buffer, so that its offsets are the buffer's.
    ByteCursor(std::span<const uint8_t> bytes, size_t base, std::string_view extent);

    size_t offset() const { return m_base + m_pos; }
    size_t endOffset() const { return m_base + m_bytes.size(); }
    size_t remaining() const { return m_bytes.size() - m_pos; }
    bool atEnd() const { return remaining() == 0; }

    // Each read names what it reads, so that running out says what was cut short.
    uint8_t u8(std::string_view what);
    uint16_t u16(std::string_view what);
    uint32_t u32(std::string_view what);
    // For the big-endian fields of other formats, such as JPEG's.
    uint16_t u16be(std::string_view what);
    std::span<const uint8_t> bytes(size_t count, std::string_view what);

    // Hands the next `count` bytes over as a cursor of their own and steps past them here.
    ByteCursor take(size_t count, std::string_view what, std::string_view extent);

    [[noreturn]] void fail(std::string what) const;
    [[noreturn]] static void failAt(size_t offset, std::string what);

private:
    void need(size_t count, std::string_view what) const;

    std::span<const uint8_t> m_bytes;
    size_t m_base = 0;
    size_t m_pos = 0;
    std::string m_extent;
};

// "0x7E" for hex(0x7E, 2): how messages show codes and bytes.
std::string hex(uint32_t value, int digits);

// A name for a message: bytes outside printable ASCII escaped as \xNN, and cut short after 40 bytes.
std::string printable(std::string_view name);

// Appends little-endian values; sizes known only later are filled in through `patchU32`.
class ByteWriter {
public:
    size_t size() const { return m_bytes.size(); }

    void u8(uint8_t value);
    void u16(uint16_t value);
    void u32(uint32_t value);
    void bytes(std::span<const uint8_t> data);
    void zeros(size_t count);
    void patchU32(size_t offset, uint32_t value);

    std::vector<uint8_t> release() { return std::move(m_bytes); }

private:
    std::vector<uint8_t> m_bytes;
};

}
