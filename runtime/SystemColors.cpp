// The system colours the runtime knows, each tied to a palette colour so a change of scheme shows at once.
#include "SystemColors.h"

#include <array>

namespace rt {
namespace {

struct SystemColorRow {
    uint8_t index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The border of an active or inactive window has no palette role of its own; the window colour
// of that state stands in for it.
constexpr std::array<SystemColorRow, 4> systemColors { {
    { 10, QPalette::Active, QPalette::Window },    // active window border
    { 11, QPalette::Inactive, QPalette::Window },  // inactive window border
    { 15, QPalette::Active, QPalette::Button },    // face of buttons and windows
    { 18, QPalette::Active, QPalette::ButtonText },// text on that face
} };

}

QColor resolveColor(uint32_t value, const QPalette& palette)
{
    if (value & 0x80000000u) {
        const uint8_t index = value & 0xFF;
        for (const SystemColorRow& row : systemColors)
            if (row.index == index)
                return palette.color(row.group, row.role);
        // An index the runtime does not know takes the window face rather than an arbitrary colour.
        return palette.color(QPalette::Active, QPalette::Button);
    }
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

}
