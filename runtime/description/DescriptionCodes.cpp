// The property code table of each control kind.
#include "DescriptionCodes.h"

#include <algorithm>
#include <array>

namespace rt::description {

namespace {

using enum Property;
using E = Encoding;

// One Property can take a different code in each kind: Rect is 0x35 on a Form, 0x04 on a button,
// 0x05 on a label and 0x03 on an image.
constexpr PropertyCode formCodes[] = {
    { 0x01, Caption, E::String },
    { 0x19, WindowValue19, E::FourBytes },
    { 0x23, WindowValue23, E::FourBytes },
    { 0x24, WindowValue24, E::String },
    { 0x35, Rect, E::ClientArea },
};

constexpr PropertyCode buttonCodes[] = {
    { 0x01, Caption, E::String },
    { 0x04, Rect, E::ControlRect },
    { 0x11, TabIndex, E::Word },
    { 0x1D, Font, E::Font },
};

constexpr PropertyCode labelCodes[] = {
    { 0x01, Caption, E::String },
    { 0x03, BackColor, E::Colour },
    { 0x04, ForeColor, E::Colour },
    { 0x05, Rect, E::ControlRect },
    { 0x0A, Visible, E::Byte },
    { 0x12, TabIndex, E::Word },
    { 0x14, Alignment, E::Byte },
    { 0x25, Font, E::Font },
};

constexpr PropertyCode imageCodes[] = {
    { 0x02, Picture, E::Picture },
    { 0x03, Rect, E::ControlRect },
    { 0x08, Visible, E::Byte },
};

// Each kind's byte in the stored block; lookups scan this array by either the kind or its byte.
constexpr std::array<KindCodes, 4> kinds { {
    { ControlKind::Form, 0x0D, formCodes },
    { ControlKind::CommandButton, 0x04, buttonCodes },
    { ControlKind::Label, 0x01, labelCodes },
    { ControlKind::Image, 0x18, imageCodes },
} };

// The value codec picks its encoding by the member's type, so each code's encoding must suit its member.
constexpr bool fits(Property property, Encoding encoding)
{
    // A pairing such as Caption with Word returns false here and so fails the static_assert below.
    switch (property) {
    case Caption:
    case WindowValue24: return encoding == E::String;
    case BackColor:
    case ForeColor: return encoding == E::Colour;
    case Rect: return encoding == E::ControlRect || encoding == E::ClientArea;
    case Visible:
    case Alignment: return encoding == E::Byte;
    case TabIndex: return encoding == E::Word;
    case Font: return encoding == E::Font;
    case Picture: return encoding == E::Picture;
    case WindowValue19:
    case WindowValue23: return encoding == E::FourBytes;
    }
    // Reached only for a value outside the listed enumerators.
    return false;
}

// The writer emits codes in table order and the reader demands rising codes, so each table must rise; no code
// may be the end byte, which closes a property list.
constexpr bool wellFormed(std::span<const PropertyCode> codes)
{
    // Comparing with >= catches a repeated code as well as a falling one, so 0x04 followed by 0x04
    // or by 0x03 both fail.
    return std::ranges::adjacent_find(codes, [](auto& a, auto& b) { return a.code >= b.code; }) == codes.end()
        && std::ranges::none_of(codes, [](auto& c) { return c.code == blockEndByte; })
        && std::ranges::all_of(codes, [](auto& c) { return fits(c.property, c.encoding); });
}
// Checked while compiling, so a table that breaks any of these rules does not build.
static_assert(wellFormed(formCodes) && wellFormed(buttonCodes) && wellFormed(labelCodes) && wellFormed(imageCodes));

}

const char* propertyName(Property property)
{
    switch (property) {
    case Caption: return "Caption";
    case BackColor: return "BackColor";
    case ForeColor: return "ForeColor";
    case Rect: return "rectangle";
    case Visible: return "Visible";
    case TabIndex: return "TabIndex";
    case Alignment: return "Alignment";
    case Font: return "Font";
    case Picture: return "Picture";
    case WindowValue19: return "window value 0x19";
    case WindowValue23: return "window value 0x23";
    case WindowValue24: return "window value 0x24";
    }
    // Reached only for a value outside the listed enumerators.
    return "?";
}

std::string withArticle(ControlKind kind)
{
    // Only Image takes "an"; every other kind gets "a".
    return std::string(kind == ControlKind::Image ? "an " : "a ") + kindName(kind);
}

// nullptr when no table lists the kind; the writer rejects such a record as unknown.
const KindCodes* kindCodes(ControlKind kind)
{
    auto it = std::ranges::find(kinds, kind, &KindCodes::kind);
    return it == kinds.end() ? nullptr : &*it;
}

// The reader's lookup of a stored kind byte; nullptr means the byte names no kind known here.
const KindCodes* kindCodesForByte(uint8_t kindByte)
{
    auto it = std::ranges::find(kinds, kindByte, &KindCodes::kindByte);
    return it == kinds.end() ? nullptr : &*it;
}

// nullptr means the code is not one of this kind's properties, which the reader rejects.
const PropertyCode* findCode(const KindCodes& kind, uint8_t code)
{
    auto it = std::ranges::find(kind.codes, code, &PropertyCode::code);
    return it == kind.codes.end() ? nullptr : &*it;
}

// The writer uses this to refuse a set member that this kind has no code to store.
const PropertyCode* findProperty(const KindCodes& kind, Property property)
{
    auto it = std::ranges::find(kind.codes, property, &PropertyCode::property);
    return it == kind.codes.end() ? nullptr : &*it;
}

}
