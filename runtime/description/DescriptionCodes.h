// The codes of the stored form description, shared by its writer and its reader.
#pragma once

#include "../ControlRecord.h"
#include "../Guid.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace rt::description {

// How a value is laid out after its property code.
enum class Encoding : uint8_t {
    String,      // 16-bit length, the bytes, a 0 terminator
    Colour,      // 32-bit
    ControlRect, // four 16-bit values
    ClientArea,  // four 32-bit values
    Byte,
    Word,        // 16-bit
    Font,        // the standard font object's persisted stream
    Picture,     // 32-bit stored size, then the standard picture object's persisted stream
    FourBytes,   // four raw bytes
};

// Which member of ControlRecord a code fills.
enum class Property : uint8_t {
    Caption,
    BackColor,
    ForeColor,
    Rect,
    Visible,
    TabIndex,
    Alignment,
    Font,
    Picture,
    WindowValue19,
    WindowValue23,
    WindowValue24,
};
inline constexpr Property allProperties[] = {
    Property::Caption, Property::BackColor, Property::ForeColor, Property::Rect,
    Property::Visible, Property::TabIndex, Property::Alignment, Property::Font,
    Property::Picture, Property::WindowValue19, Property::WindowValue23, Property::WindowValue24,
};

const char* propertyName(Property property);

// "a Label", "an Image": how messages name a kind.
std::string withArticle(ControlKind kind);

struct PropertyCode {
    uint8_t code;
    Property property;
    Encoding encoding;
};

// One kind's kind byte and its codes, in rising order.
struct KindCodes {
    ControlKind kind;
    uint8_t kindByte;
    std::span<const PropertyCode> codes;
};

const KindCodes* kindCodes(ControlKind kind);
const KindCodes* kindCodesForByte(uint8_t kindByte);
const PropertyCode* findCode(const KindCodes& kind, uint8_t code);
const PropertyCode* findProperty(const KindCodes& kind, Property property);

enum class BlockLink : uint8_t {
    ChildrenFollow = 0x01,
    ChildrenEnd = 0x02,
    SiblingFollows = 0x03,
    DescriptionEnd = 0x04,
};

inline constexpr uint8_t blockEndByte = 0xFF;
inline constexpr uint8_t magic[2] = { 0xFF, 0xCC };
inline constexpr size_t reservedZeros = 36;
inline constexpr size_t lengthOffset = 89;
// Magic, child count, highest id, three identifiers, then the zeros: the length follows them directly.
static_assert(sizeof magic + 2 + 1 + 3 * 16 + reservedZeros == lengthOffset);

// The class identifier of the window kind Form.
inline constexpr Guid formClassId { 0x33AD4F3A, 0x6699, 0x11CF, { 0xB7, 0x0C, 0x00, 0xAA, 0x00, 0x60, 0xD3, 0x93 } };

inline constexpr uint8_t fontVersion = 1;
inline constexpr uint32_t pictureTag = 0x746C;
// A picture's stored size counts the tag and the data size ahead of the image bytes.
inline constexpr uint32_t pictureHeaderSize = 8;

inline constexpr size_t maxStringSize = 0xFFFF;
inline constexpr size_t maxFaceSize = 0xFF;

}
