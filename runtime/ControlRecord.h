// One control of a stored window layout: identity plus the property values its record stores.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

enum class ControlKind : uint8_t { Form, CommandButton, Label, Image };

const char* kindName(ControlKind kind);

// Positions and sizes in twips, 15 to a pixel at 96 dots per inch.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const Rect&) const = default;
};

struct FontValue {
    uint16_t charset = 0;
    uint8_t style = 0;        // 0x02 italic, 0x04 underline, 0x08 strikeout
    uint16_t weight = 400;
    uint32_t size = 0;        // ten-thousandths of a point
    std::string face;

    bool operator==(const FontValue&) const = default;
};

// An empty optional means "not stored": the control takes its kind's default.
// Text is held as stored, in Windows-1251.
struct ControlRecord {
    std::string name;
    ControlKind kind = ControlKind::Label;
    uint8_t id = 0;

    std::optional<std::string> caption;
    std::optional<uint32_t> backColor;
    std::optional<uint32_t> foreColor;
    std::optional<Rect> rect;                 // a window stores its client area here
    std::optional<uint8_t> visible;
    std::optional<uint16_t> tabIndex;
    std::optional<uint8_t> alignment;
    std::optional<FontValue> font;
    std::optional<std::vector<uint8_t>> picture;  // the image file, byte for byte

    // Window values that nothing reads; the description carries them unchanged.
    std::optional<std::array<uint8_t, 4>> windowValue19;
    std::optional<std::array<uint8_t, 4>> windowValue23;
    std::optional<std::string> windowValue24;

    bool operator==(const ControlRecord&) const = default;
};

}
