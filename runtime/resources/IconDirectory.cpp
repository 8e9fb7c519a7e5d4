// Writer and reader of the .ico file and the icon group, sharing the header and the entry layout.
#include "IconDirectory.h"

#include "description/ByteCursor.h"

#include <string>

namespace rt::resources {

namespace {

// Reserved 0, resource type 1 (icon; 2 would be a cursor), image count.
constexpr size_t headerSize = 6;
// Written in every header and required by readHeader.
constexpr uint16_t typeIcon = 1;
// An .ico entry ends in a 32-bit file offset, a group entry in a 16-bit resource id.
constexpr size_t fileEntrySize = 16;
// Both entry sizes share the 12 bytes that writeEntry writes, adding a 32-bit offset (.ico) or a
// 16-bit id (group).
constexpr size_t groupEntrySize = 14;

void writeHeader(ByteWriter& out, size_t count)
{
    out.u16(0);
    out.u16(typeIcon);
    out.u16(uint16_t(count));
}

uint16_t readHeader(ByteCursor& cursor)
{
    // Each offset is taken before its field so the error points at that field.
    size_t at = cursor.offset();
    if (uint16_t reserved = cursor.u16("the reserved field"); reserved != 0)
        ByteCursor::failAt(at, "the reserved field is " + std::to_string(reserved) + ", not 0");
    at = cursor.offset();
    if (uint16_t type = cursor.u16("the directory type"); type != typeIcon)
        ByteCursor::failAt(at, "the directory type is " + std::to_string(type) + ", not 1 (icon)");
    return cursor.u16("the image count");
}

// Writes the 12 bytes common to both forms; the caller adds the offset or the id.
void writeEntry(ByteWriter& out, const IconDirectoryEntry& entry)
{
    out.u8(entry.width);
    out.u8(entry.height);
    out.u8(entry.colorCount);
    out.u8(entry.reserved);
    out.u16(entry.planes);
    out.u16(entry.bitCount);
    out.u32(entry.bytesInResource);
}

IconDirectoryEntry readEntry(ByteCursor& cursor)
{
    IconDirectoryEntry entry;
    entry.width = cursor.u8("the width");
    entry.height = cursor.u8("the height");
    entry.colorCount = cursor.u8("the colour count");
    entry.reserved = cursor.u8("the reserved byte");
    entry.planes = cursor.u16("the planes");
    entry.bitCount = cursor.u16("the bits per pixel");
    entry.bytesInResource = cursor.u32("the image size");
    return entry;
}

// Reads the directory's entries one by one, each error naming the image it belongs to.
template <typename ReadOne>
auto readEach(ByteCursor& cursor, ReadOne readOne)
{
    uint16_t count = readHeader(cursor);
    // The element type is whatever `readOne` returns.
    std::vector<decltype(readOne())> items;
    for (size_t i = 0; i < count; ++i) {
        try {
            items.push_back(readOne());
        } catch (const FormatError& error) {
            // Images are counted from 1 in errors.
            throw error.within("image " + std::to_string(i + 1));
        }
    }
    return items;
}

}

std::vector<uint8_t> writeIconFile(std::span<const IconFileImage> images)
{
    ByteWriter out;
    writeHeader(out, images.size());
    // Images follow the directory in order: with two images the first starts at 6 + 2 × 16 = 38,
    // and if it is 1000 bytes the second starts at 1038.
    size_t offset = headerSize + images.size() * fileEntrySize;
    for (const IconFileImage& image : images) {
        IconDirectoryEntry entry = image.entry;
        // The entry's own size is replaced by the real byte count, so the directory always matches
        // the data.
        entry.bytesInResource = uint32_t(image.bytes.size());
        writeEntry(out, entry);
        out.u32(uint32_t(offset));
        offset += image.bytes.size();
    }
    for (const IconFileImage& image : images)
        out.bytes(image.bytes);
    return out.release();
}

std::vector<IconFileImage> readIconFile(std::span<const uint8_t> bytes)
{
    ByteCursor cursor(bytes, "the icon file");
    return readEach(cursor, [&] {
        IconFileImage image;
        image.entry = readEntry(cursor);
        size_t offsetAt = cursor.offset();
        uint32_t offset = cursor.u32("the image offset");
        size_t size = image.entry.bytesInResource;
        // Compares `offset` first and then `size` against what remains, instead of `offset +
        // size`, which could wrap.
        if (offset > bytes.size() || size > bytes.size() - offset) {
            ByteCursor::failAt(offsetAt,
                "the image's " + std::to_string(size) + " bytes at offset " + std::to_string(offset)
                    + " run past the end of the " + std::to_string(bytes.size()) + "-byte file");
        }
        // Images may lie anywhere after the directory, so each is read through a cursor of its own.
        ByteCursor at(bytes.first(offset + size), "the icon file");
        at.bytes(offset, "the bytes before the image");
        auto data = at.bytes(size, "the image");
        image.bytes.assign(data.begin(), data.end());
        return image;
    });
}

std::vector<uint8_t> writeIconGroup(std::span<const IconGroupEntry> entries)
{
    ByteWriter out;
    writeHeader(out, entries.size());
    for (const IconGroupEntry& entry : entries) {
        writeEntry(out, entry.entry);
        out.u16(entry.id);
    }
    return out.release();
}

std::vector<IconGroupEntry> readIconGroup(std::span<const uint8_t> bytes)
{
    ByteCursor cursor(bytes, "the icon group");
    return readEach(cursor, [&] {
        IconGroupEntry entry;
        entry.entry = readEntry(cursor);
        entry.id = cursor.u16("the image id");
        return entry;
    });
}

size_t iconGroupIdOffset(size_t index)
{
    // The id is the last two bytes of its entry: index 1 gives 6 + 14 + 12 = 32.
    return headerSize + index * groupEntrySize + groupEntrySize - 2;
}

}
