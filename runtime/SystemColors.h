// Colour values: a direct colour, or (high bit set) a system colour resolved from the palette when drawn.
#pragma once

#include <cstdint>

#include <QColor>
#include <QPalette>

namespace rt {

constexpr uint32_t systemColor(uint8_t index) { return 0x80000000u | index; }

constexpr uint32_t colorActiveBorder = systemColor(10);
constexpr uint32_t colorInactiveBorder = systemColor(11);
constexpr uint32_t colorButtonFace = systemColor(15);
constexpr uint32_t colorButtonText = systemColor(18);

QColor resolveColor(uint32_t value, const QPalette& palette);

}
