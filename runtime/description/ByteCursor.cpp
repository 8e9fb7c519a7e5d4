// Bounds-checked reading and writing of byte buffers.
#include "ByteCursor.h"

#include <cassert>

namespace rt {

// The thrown text carries the offset, while m_detail keeps the bare message so that within() can
// add context without repeating it: FormatError(12, "kind byte 0x99 is not a known control kind")
// reads "kind byte 0x99 is not a known control kind (offset 12)".
FormatError::FormatError(size_t offset, std::string what)
    : std::runtime_error(what + " (offset " + std::to_string(offset) + ")")
    , m_offset(offset)
    , m_detail(std::move(what))
{
}

// The offset is kept and the context goes in front, so nested levels stack outermost first: a
// damaged caption reads "block Main at 93: Caption (code 0x01): ... (offset N)".
FormatError FormatError::within(std::string_view context) const
{
    return FormatError(m_offset, std::string(context) + ": " + m_detail);
}

ByteCursor::ByteCursor(std::span<const uint8_t> bytes, std::string_view extent)
    : ByteCursor(bytes, 0, extent)
{
}

// Every reported offset adds `base`, while m_pos counts from 0 inside this window.
ByteCursor::ByteCursor(std::span<const uint8_t> bytes, size_t base, std::string_view extent)
    : m_bytes(bytes)
    , m_base(base)
    , m_extent(extent)
{
}

void ByteCursor::need(size_t count, std::string_view what) const
{
    // Comparing against remaining() instead of adding count to m_pos keeps a huge count from
    // wrapping past the check; need(4, "block size") with 2 bytes left fails with "block size
    // needs 4 bytes, only 2 left in the description".
    if (count > remaining()) {
        fail(std::string(what) + " needs " + std::to_string(count) + (count == 1 ? " byte" : " bytes") + ", only "
            + std::to_string(remaining()) + " left in " + m_extent);
    }
}

uint8_t ByteCursor::u8(std::string_view what)
{
    need(1, what);
    return m_bytes[m_pos++];
}

uint16_t ByteCursor::u16(std::string_view what)
{
    need(2, what);
    // Low byte first: the bytes 0x34 0x12 read as 0x1234.
    uint16_t value = uint16_t(m_bytes[m_pos] | m_bytes[m_pos + 1] << 8);
    m_pos += 2;
    return value;
}

uint16_t ByteCursor::u16be(std::string_view what)
{
    need(2, what);
    // High byte first: the same bytes 0x34 0x12 read as 0x3412.
    uint16_t value = uint16_t(m_bytes[m_pos] << 8 | m_bytes[m_pos + 1]);
    m_pos += 2;
    return value;
}

uint32_t ByteCursor::u32(std::string_view what)
{
    need(4, what);
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value |= uint32_t(m_bytes[m_pos + i]) << (8 * i);
    m_pos += 4;
    return value;
}

std::span<const uint8_t> ByteCursor::bytes(size_t count, std::string_view what)
{
    need(count, what);
    // The result views the cursor's own buffer and stays valid only while that buffer lives.
    auto data = m_bytes.subspan(m_pos, count);
    m_pos += count;
    return data;
}

ByteCursor ByteCursor::take(size_t count, std::string_view what, std::string_view extent)
{
    // The base is taken before bytes() steps past, so the new cursor's offsets begin where its
    // bytes do: taking 20 bytes at offset 95 gives a cursor reporting 95 to 114 and leaves this
    // one at 115.
    size_t base = offset();
    return ByteCursor(bytes(count, what), base, extent);
}

void ByteCursor::fail(std::string what) const
{
    failAt(offset(), std::move(what));
}

// Static so that callers can point at an earlier position, such as the start of a field already
// read.
void ByteCursor::failAt(size_t offset, std::string what)
{
    throw FormatError(offset, std::move(what));
}

std::string hex(uint32_t value, int digits)
{
    std::string text = "0x";
    // Highest nibble first; digits fewer than the value needs drop its top nibbles, so hex(0x1234,
    // 2) gives "0x34".
    for (int i = digits - 1; i >= 0; --i)
        text += "0123456789ABCDEF"[(value >> (4 * i)) & 0xF];
    return text;
}

std::string printable(std::string_view name)
{
    constexpr size_t shown = 40;
    std::string text;
    for (unsigned char c : name.substr(0, shown))
        text += c >= 0x20 && c < 0x7F ? std::string(1, char(c)) : "\\x" + hex(c, 2).substr(2);
    // The ellipsis is added only when bytes were dropped, so a name of exactly 40 bytes shows
    // whole.
    return name.size() > shown ? text + "..." : text;
}

void ByteWriter::u8(uint8_t value)
{
    m_bytes.push_back(value);
}

void ByteWriter::u16(uint16_t value)
{
    // Low byte first, the order ByteCursor::u16 reads back.
    m_bytes.push_back(uint8_t(value));
    m_bytes.push_back(uint8_t(value >> 8));
}

void ByteWriter::u32(uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        m_bytes.push_back(uint8_t(value >> (8 * i)));
}

void ByteWriter::bytes(std::span<const uint8_t> data)
{
    m_bytes.insert(m_bytes.end(), data.begin(), data.end());
}

void ByteWriter::zeros(size_t count)
{
    m_bytes.resize(m_bytes.size() + count, 0);
}

void ByteWriter::patchU32(size_t offset, uint32_t value)
{
    // Only our own writer patches, and only places it reserved itself.
    assert(offset <= m_bytes.size() && m_bytes.size() - offset >= 4);
    // Overwrites bytes already written; the buffer's size does not change.
    for (size_t i = 0; i < 4; ++i)
        m_bytes[offset + i] = uint8_t(value >> (8 * i));
}

}
