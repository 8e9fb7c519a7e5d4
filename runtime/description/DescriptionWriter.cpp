// Writes a window's layout as a stored form description: preamble, one block per control, the links between.
#include "ByteCursor.h"
#include "DescriptionCodes.h"
#include "FormDescription.h"
#include "PropertyValues.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>

namespace rt {

namespace {

using namespace description;

// The writer reports bad input as std::invalid_argument naming the control, not as a FormatError
// with an offset.
[[noreturn]] void reject(const ControlRecord& record, const std::string& what)
{
    throw std::invalid_argument("control " + printable(record.name) + ": " + what);
}

uint32_t sizeField(const ControlRecord& record, size_t size, const char* what)
{
    // Refuses a size that would lose bits in the 32-bit field instead of storing it cut short.
    if (size > std::numeric_limits<uint32_t>::max())
        reject(record, std::string(what) + " is " + std::to_string(size) + " bytes, too large to store");
    return uint32_t(size);
}

void writeGuid(ByteWriter& out, const Guid& id)
{
    out.u32(id.data1);
    out.u16(id.data2);
    out.u16(id.data3);
    out.bytes(id.data4);
}

// The window first and alone of its kind, then its controls, every id and name used once.
void checkShape(const std::vector<ControlRecord>& controls)
{
    // These checks match the reader's own: the window first with id 0, no second Form, ids and
    // names unique.
    if (controls.empty())
        throw std::invalid_argument("a form description needs the window's record");
    const ControlRecord& window = controls.front();
    if (window.kind != ControlKind::Form)
        reject(window, "the first record is " + withArticle(window.kind) + ", not the window's Form");
    if (window.id != 0)
        reject(window, "the window's control id is " + std::to_string(window.id) + ", not 0");
    // The reader demands a child block after ChildrenFollow, so a window alone could not be read
    // back.
    if (controls.size() == 1)
        reject(window, "the window has no controls; its children cannot be linked");

    std::array<bool, 256> ids {};
    std::set<std::string> names;
    for (const ControlRecord& record : controls) {
        if (&record != &window && record.kind == ControlKind::Form)
            reject(record, "only the first record may be a Form");
        // exchange returns the old flag, so the second record with an id is the one rejected.
        if (std::exchange(ids[record.id], true))
            reject(record, "control id " + std::to_string(record.id) + " is used twice");
        if (!names.insert(record.name).second)
            reject(record, "the name is used twice");
    }
}

void writeBlock(ByteWriter& out, const ControlRecord& record)
{
    const KindCodes* kind = kindCodes(record.kind);
    if (!kind)
        reject(record, "unknown control kind " + std::to_string(int(record.kind)));
    // Checked before anything is written, so a set member this kind cannot store is refused rather
    // than silently dropped.
    for (Property property : allProperties) {
        bool stored = false;
        visitField(record, property, [&](const auto& field) { stored = field.has_value(); });
        if (stored && !findProperty(*kind, property))
            reject(record, std::string(propertyName(property)) + " has no code in " + withArticle(record.kind));
    }

    size_t start = out.size();
    // A placeholder for the block size, patched at the end; the size counts this field itself,
    // which the reader's size - 4 expects.
    out.u32(0);
    out.u8(record.id);
    try {
        writeString(out, record.name);
    } catch (const std::invalid_argument& e) {
        reject(record, std::string("name: ") + e.what());
    }
    out.u8(kind->kindByte);
    // Table order gives the strictly rising codes the reader demands; unset members write nothing.
    for (const PropertyCode& code : kind->codes) {
        visitField(record, code.property, [&](const auto& field) {
            if (!field)
                return;
            out.u8(code.code);
            try {
                writeValue(out, code.encoding, *field);
            } catch (const std::invalid_argument& e) {
                reject(record, std::string(propertyName(code.property)) + ": " + e.what());
            }
        });
    }
    out.u8(blockEndByte);
    // Block size is measured from the placeholder to after the end byte.
    out.patchU32(start, sizeField(record, out.size() - start, "the block"));
}

}

std::vector<uint8_t> writeDescription(const FormDescription& description)
{
    const auto& controls = description.controls;
    checkShape(controls);
    // checkShape has ensured the list is not empty before max() is taken.
    uint8_t highestId = std::ranges::max(controls, {}, &ControlRecord::id).id;

    ByteWriter out;
    out.bytes(magic);
    // At most 255 controls fit beside the window, since ids are unique bytes and the window holds 0.
    out.u16(uint16_t(controls.size() - 1));
    out.u8(highestId);
    writeGuid(out, description.windowId);
    writeGuid(out, description.secondId);
    writeGuid(out, formClassId);
    out.zeros(reservedZeros);
    // The description length's placeholder, which lands at lengthOffset (89) as the static_assert
    // in the codes header ensures.
    out.u32(0);

    for (size_t i = 0; i < controls.size(); ++i) {
        writeBlock(out, controls[i]);
        // With the window and two controls the links are 0x01 after the window, 0x03 after the
        // first control and 0x02 after the last.
        BlockLink link = i == 0 ? BlockLink::ChildrenFollow
            : i + 1 < controls.size() ? BlockLink::SiblingFollows
                                      : BlockLink::ChildrenEnd;
        out.u8(uint8_t(link));
    }
    out.u8(uint8_t(BlockLink::DescriptionEnd));
    // The length runs from its own field to the end, as the reader checks; the window's record is
    // named if it is too large.
    out.patchU32(lengthOffset, sizeField(controls.front(), out.size() - lengthOffset, "the description"));
    return out.release();
}

}
