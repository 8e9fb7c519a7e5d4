// Property values of the stored form description: where each lives in a ControlRecord and how it is encoded.
#pragma once

#include "ByteCursor.h"
#include "DescriptionCodes.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rt::description {

// Calls `visit` with the optional member of `record` that holds `property`; Record may be const.
template <typename Record, typename Visitor>
void visitField(Record& record, Property property, Visitor&& visit)
{
    switch (property) {
    case Property::Caption: return visit(record.caption);
    case Property::BackColor: return visit(record.backColor);
    case Property::ForeColor: return visit(record.foreColor);
    case Property::Rect: return visit(record.rect);
    case Property::Visible: return visit(record.visible);
    case Property::TabIndex: return visit(record.tabIndex);
    case Property::Alignment: return visit(record.alignment);
    case Property::Font: return visit(record.font);
    case Property::Picture: return visit(record.picture);
    case Property::WindowValue19: return visit(record.windowValue19);
    case Property::WindowValue23: return visit(record.windowValue23);
    case Property::WindowValue24: return visit(record.windowValue24);
    }
}

// A string value, also the encoding of a block's name; `what` names it in errors.
void writeString(ByteWriter& out, const std::string& text);
void readString(ByteCursor& in, std::string_view what, std::string& text);

// The writers throw std::invalid_argument saying what does not fit; the caller adds which control and property.
// The readers throw FormatError. Only a rectangle has two encodings; every other type has one, which the code
// tables are checked against when they are compiled.
void writeValue(ByteWriter& out, Encoding, const std::string& text);
void writeValue(ByteWriter& out, Encoding, uint32_t value);
void writeValue(ByteWriter& out, Encoding encoding, const Rect& rect);
void writeValue(ByteWriter& out, Encoding, uint8_t value);
void writeValue(ByteWriter& out, Encoding, uint16_t value);
void writeValue(ByteWriter& out, Encoding, const FontValue& font);
void writeValue(ByteWriter& out, Encoding, const std::vector<uint8_t>& picture);
void writeValue(ByteWriter& out, Encoding, const std::array<uint8_t, 4>& raw);

void readValue(ByteCursor& in, Encoding, std::string& text);
void readValue(ByteCursor& in, Encoding, uint32_t& value);
void readValue(ByteCursor& in, Encoding encoding, Rect& rect);
void readValue(ByteCursor& in, Encoding, uint8_t& value);
void readValue(ByteCursor& in, Encoding, uint16_t& value);
void readValue(ByteCursor& in, Encoding, FontValue& font);
void readValue(ByteCursor& in, Encoding, std::vector<uint8_t>& picture);
void readValue(ByteCursor& in, Encoding, std::array<uint8_t, 4>& raw);

}
