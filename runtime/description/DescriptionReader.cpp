// Reads a stored form description, trusting no length and naming the offset of whatever is damaged.
#include "ByteCursor.h"
#include "DescriptionCodes.h"
#include "FormDescription.h"
#include "PropertyValues.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace rt {

namespace {

using namespace description;

// A 16-byte identifier: a 32-bit and two 16-bit little-endian fields, then eight raw bytes; all
// four reads share one name, so a cut-short identifier is reported as a whole.
Guid readGuid(ByteCursor& in, const std::string& what)
{
    Guid id;
    id.data1 = in.u32(what);
    id.data2 = in.u16(what);
    id.data3 = in.u16(what);
    std::ranges::copy(in.bytes(8, what), id.data4.begin());
    return id;
}

class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes)
        : m_in(bytes, "the description")
    {
    }

    FormDescription read();

private:
    void readPreamble(FormDescription& description);
    ControlRecord readBlock(bool window);
    void readProperties(ByteCursor& block, const KindCodes& kind, ControlRecord& record);

    ByteCursor m_in;
    // The preamble's count of child blocks, checked against the blocks actually read.
    uint16_t m_childCount = 0;
    // The preamble's highest id, which must equal the largest id of any block.
    uint8_t m_highestId = 0;
    // Indexed by the 8-bit control id, so every id has a slot; it holds the name of the block that
    // took that id.
    std::array<std::optional<std::string>, 256> m_idOwners;
    // The start offset of each block by name, for the duplicate-name message.
    std::map<std::string, size_t> m_nameOffsets;
};

// The order is fixed: preamble, the window's block, ChildrenFollow, children joined by
// SiblingFollows up to ChildrenEnd, then DescriptionEnd with nothing after it.
FormDescription Reader::read()
{
    FormDescription description;
    readPreamble(description);

    auto& controls = description.controls;
    controls.push_back(readBlock(true));
    // The link byte is already consumed, so offset() - 1 points at it.
    if (uint8_t link = m_in.u8("block link"); link != uint8_t(BlockLink::ChildrenFollow))
        m_in.failAt(m_in.offset() - 1, "after the window's block: link " + hex(link, 2) + " is not ChildrenFollow (0x01)");
    for (;;) {
        // controls holds the window as well, so with a count of 2, after the window and two
        // children the size is 3 and reading stops before a third block.
        if (controls.size() > m_childCount)
            m_in.fail("the preamble gives " + std::to_string(m_childCount) + " child blocks, but more follow");
        controls.push_back(readBlock(false));
        uint8_t link = m_in.u8("block link");
        if (link == uint8_t(BlockLink::ChildrenEnd))
            break;
        if (link != uint8_t(BlockLink::SiblingFollows)) {
            m_in.failAt(m_in.offset() - 1, "after block " + printable(controls.back().name) + ": link " + hex(link, 2)
                + " is neither SiblingFollows (0x03) nor ChildrenEnd (0x02)");
        }
    }
    // Noted before the read so the error names the byte itself.
    size_t endAt = m_in.offset();
    if (uint8_t end = m_in.u8("DescriptionEnd"); end != uint8_t(BlockLink::DescriptionEnd))
        m_in.failAt(endAt, "after ChildrenEnd: " + hex(end, 2) + " is not DescriptionEnd (0x04)");
    if (!m_in.atEnd())
        m_in.fail(std::to_string(m_in.remaining()) + " byte(s) follow DescriptionEnd");

    // Catches a stream with fewer child blocks than the preamble gives; offset 2 is the count
    // field, just after the magic.
    if (controls.size() - 1 != m_childCount) {
        m_in.failAt(2, "the preamble gives " + std::to_string(m_childCount) + " child blocks, but "
            + std::to_string(controls.size() - 1) + " follow");
    }
    // The window's id 0 takes part; the preamble must equal this maximum, not merely bound it, and
    // offset 4 is that field.
    uint8_t highest = std::ranges::max(controls, {}, &ControlRecord::id).id;
    if (highest != m_highestId) {
        m_in.failAt(4, "the preamble gives " + std::to_string(m_highestId) + " as the highest control id, but it is "
            + std::to_string(highest));
    }
    return description;
}

void Reader::readPreamble(FormDescription& description)
{
    auto magicBytes = m_in.bytes(2, "magic");
    if (!std::ranges::equal(magicBytes, magic))
        m_in.failAt(0, "magic is " + hex(magicBytes[0], 2) + " " + hex(magicBytes[1], 2) + ", not 0xFF 0xCC");
    m_childCount = m_in.u16("child block count");
    m_highestId = m_in.u8("highest control id");
    description.windowId = readGuid(m_in, "window identifier");
    description.secondId = readGuid(m_in, "second identifier");
    size_t classAt = m_in.offset();
    if (readGuid(m_in, "class identifier") != formClassId)
        m_in.failAt(classAt, "class identifier is not that of a Form");
    size_t zerosAt = m_in.offset();
    auto zeros = m_in.bytes(reservedZeros, "reserved bytes");
    // Names the offset of the first nonzero byte, not of the run.
    if (auto it = std::ranges::find_if(zeros, [](uint8_t b) { return b != 0; }); it != zeros.end())
        m_in.failAt(zerosAt + size_t(it - zeros.begin()), "reserved byte is " + hex(*it, 2) + ", not 0");

    uint32_t length = m_in.u32("description length");
    // The length counts from its own field to the end: 500 bytes handed over require a length of
    // 411, and any other value is rejected.
    size_t handed = m_in.endOffset() - lengthOffset;
    if (length > handed) {
        m_in.failAt(lengthOffset, "description length " + std::to_string(length) + " runs past the "
            + std::to_string(m_in.endOffset()) + " bytes handed over");
    }
    if (length < handed) {
        m_in.failAt(lengthOffset, "description length " + std::to_string(length) + " ends the description at offset "
            + std::to_string(lengthOffset + length) + ", but " + std::to_string(m_in.endOffset())
            + " bytes were handed over");
    }
}

// A block's size counts its own 4-byte field, so size 30 leaves 26 bytes for the id, name, kind
// byte and properties.
ControlRecord Reader::readBlock(bool window)
{
    size_t start = m_in.offset();
    ControlRecord record;
    // Offset-only until the name is read, so a damaged name still gets a context.
    std::string context = "block at " + std::to_string(start);
    try {
        uint32_t size = m_in.u32("block size");
        // size - 4 is tested against remaining() only after size < 4 is ruled out, so the
        // subtraction cannot wrap.
        if (size < 4 || size - 4 > m_in.remaining()) {
            m_in.failAt(start, "block size " + std::to_string(size) + " runs "
                + (size < 4 ? std::string("back into its own size field") : "past the end of the description"));
        }
        // The outer cursor moves past the whole block here; every read inside is bounded by the
        // block.
        ByteCursor block = m_in.take(size - 4, "block", "the block");

        size_t idAt = block.offset();
        record.id = block.u8("control id");
        readString(block, "name", record.name);
        context = "block " + printable(record.name) + " at " + std::to_string(start);

        size_t kindAt = block.offset();
        uint8_t kindByte = block.u8("kind byte");
        const KindCodes* kind = kindCodesForByte(kindByte);
        if (!kind)
            block.failAt(kindAt, "kind byte " + hex(kindByte, 2) + " is not a known control kind");
        record.kind = kind->kind;
        if (window && record.kind != ControlKind::Form)
            block.failAt(kindAt, "the first block is " + withArticle(record.kind) + ", not a Form");
        if (!window && record.kind == ControlKind::Form)
            block.failAt(kindAt, "a Form block may stand only first");

        if (window && record.id != 0)
            block.failAt(idAt, "the window's control id is " + std::to_string(record.id) + ", not 0");
        // The id is a single byte, so it always indexes within the 256 slots.
        if (auto& owner = m_idOwners[record.id]) {
            block.failAt(idAt, "control id " + std::to_string(record.id) + " is already used by block "
                + printable(*owner));
        }
        m_idOwners[record.id] = record.name;
        // idAt + 1 is where the name's length field begins.
        if (auto [it, fresh] = m_nameOffsets.emplace(record.name, start); !fresh)
            block.failAt(idAt + 1, "the name is already used by the block at " + std::to_string(it->second));

        readProperties(block, *kind, record);
        // Bytes left after the end byte mean the stored size is larger than the walked block.
        if (!block.atEnd()) {
            block.fail("block size " + std::to_string(size) + " disagrees with the block's walked length "
                + std::to_string(block.offset() - start));
        }
    } catch (const FormatError& e) {
        // The offset inside stays; only the block's context is put in front.
        throw e.within(context);
    }
    return record;
}

void Reader::readProperties(ByteCursor& block, const KindCodes& kind, ControlRecord& record)
{
    // 0xFF closes the list only where a code is expected; inside a value it is data, such as the letter "я".
    int last = -1;
    for (;;) {
        // Checked before reading a code, so a block cut before 0xFF gets its own message rather
        // than a generic end-of-data one.
        if (block.atEnd())
            block.fail("the block ends without its end byte 0xFF");
        size_t codeAt = block.offset();
        uint8_t code = block.u8("property code");
        if (code == blockEndByte)
            return;
        const PropertyCode* entry = findCode(kind, code);
        if (!entry) {
            block.failAt(codeAt, "property code " + hex(code, 2) + " is not " + withArticle(kind.kind) + " property");
        }
        // Strictly rising codes also mean that no property is stored twice in a block.
        if (code <= last)
            block.failAt(codeAt, "property code " + hex(code, 2) + " does not rise above " + hex(uint8_t(last), 2));
        last = code;
        try {
            // visitField hands over the member that entry's property names; emplace gives it a
            // fresh value that readValue fills by the code's encoding.
            visitField(record, entry->property,
                [&](auto& field) { readValue(block, entry->encoding, field.emplace()); });
        } catch (const FormatError& e) {
            // The property and its code go in front here; the block's context is added on the way
            // out of readBlock.
            throw e.within(std::string(propertyName(entry->property)) + " (code " + hex(code, 2) + ")");
        }
    }
}

}

// Only FormatError becomes error text; any other exception still propagates to the caller.
DescriptionResult readDescription(std::span<const uint8_t> bytes)
{
    try {
        return { Reader(bytes).read(), {} };
    } catch (const FormatError& e) {
        return { std::nullopt, e.what() };
    }
}

}
