// Writer and reader of the 32-bit resource file, sharing one entry layout.
#include "ResourceFile.h"

#include "Alignment.h"
#include "description/ByteCursor.h"

#include <algorithm>
#include <string>

namespace rt::resources {

namespace {

// Marks a type or id as a 16-bit number rather than a name.
constexpr uint16_t ordinalMarker = 0xFFFF;

// Data size and header size, then type and id as ordinals, data version, memory flags, language, version and
// characteristics: 32 bytes. A header naming its type or id by text is never shorter.
constexpr uint32_t numericHeaderSize = 32;

void writeEntry(ByteWriter& out, const ResourceEntry& entry)
{
    out.u32(uint32_t(entry.data.size()));
    out.u32(numericHeaderSize);
    out.u16(ordinalMarker);
    out.u16(entry.type);
    out.u16(ordinalMarker);
    out.u16(entry.id);
    out.u32(entry.dataVersion);
    out.u16(entry.memoryFlags);
    out.u16(entry.language);
    out.u32(entry.version);
    out.u32(entry.characteristics);
    out.bytes(entry.data);
    out.zeros(paddingTo4(out.size()));
}

uint16_t readOrdinal(ByteCursor& header, const char* what)
{
    size_t at = header.offset();
    if (header.u16(what) != ordinalMarker)
        ByteCursor::failAt(at, std::string(what) + " is given as a name; only numeric ones are supported");
    return header.u16(what);
}

ResourceEntry readEntry(ByteCursor& cursor)
{
    ResourceEntry entry;
    uint32_t dataSize = cursor.u32("the data size");
    size_t headerSizeAt = cursor.offset();
    uint32_t headerSize = cursor.u32("the header size");
    if (headerSize < numericHeaderSize) {
        ByteCursor::failAt(headerSizeAt,
            "header size " + std::to_string(headerSize) + " is smaller than the "
                + std::to_string(numericHeaderSize) + " bytes every entry header needs");
    }
    // A header longer than its fields is allowed: readers step over it by its stated size.
    ByteCursor header = cursor.take(headerSize - 8, "the entry header", "the entry header");
    entry.type = readOrdinal(header, "the type");
    entry.id = readOrdinal(header, "the id");
    entry.dataVersion = header.u32("the data version");
    entry.memoryFlags = header.u16("the memory flags");
    entry.language = header.u16("the language");
    entry.version = header.u32("the version");
    entry.characteristics = header.u32("the characteristics");

    auto data = cursor.bytes(dataSize, "the resource data");
    entry.data.assign(data.begin(), data.end());
    // The last entry may end the file without its padding.
    cursor.bytes(std::min(paddingTo4(cursor.offset()), cursor.remaining()), "the padding");
    return entry;
}

ResourceEntry readEntryIn(ByteCursor& cursor, const std::string& context)
{
    try {
        return readEntry(cursor);
    } catch (const FormatError& error) {
        throw error.within(context);
    }
}

}

std::vector<uint8_t> writeResourceFile(std::span<const ResourceEntry> entries)
{
    ByteWriter out;
    writeEntry(out, ResourceEntry{});
    for (const ResourceEntry& entry : entries)
        writeEntry(out, entry);
    return out.release();
}

std::vector<ResourceEntry> readResourceFile(std::span<const uint8_t> bytes)
{
    ByteCursor cursor(bytes, "the resource file");
    // A 16-bit resource file, or any other file, lacks this entry.
    if (!(readEntryIn(cursor, "the leading entry") == ResourceEntry{}))
        ByteCursor::failAt(0, "the file does not begin with the empty entry of a 32-bit resource file");

    std::vector<ResourceEntry> entries;
    while (!cursor.atEnd()) {
        std::string context = "entry " + std::to_string(entries.size() + 1) + " at " + std::to_string(cursor.offset());
        entries.push_back(readEntryIn(cursor, context));
    }
    return entries;
}

const ResourceEntry* findResource(std::span<const ResourceEntry> entries, uint16_t type, uint16_t id)
{
    auto found = std::find_if(entries.begin(), entries.end(),
        [&](const ResourceEntry& entry) { return entry.type == type && entry.id == id; });
    return found == entries.end() ? nullptr : &*found;
}

}
