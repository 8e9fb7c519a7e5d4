// Font substitution and conversion of stored fonts.
#include "Fonts.h"

#include <array>
#include <cmath>

namespace rt {
namespace {

struct Substitute {
    const char* face;
    const char* standIn;
};

// Liberation Serif has the widths of Times New Roman, so captions break where they were laid out.
// "MS Sans Serif" was a bitmap face; Liberation Sans has Cyrillic and keeps the heading on one line.
constexpr std::array<Substitute, 2> substitutes { {
    { "Times New Roman", "Liberation Serif" },
    { "MS Sans Serif", "Liberation Sans" },
} };

}

void installFontSubstitutes()
{
    for (const Substitute& s : substitutes)
        QFont::insertSubstitution(QString::fromLatin1(s.face), QString::fromLatin1(s.standIn));
}

FontValue defaultFont()
{
    return { .charset = 204, .style = 0, .weight = 400, .size = 82500, .face = "MS Sans Serif" };
}

QFont toQFont(const FontValue& value)
{
    QFont font(QString::fromLatin1(value.face.c_str()));
    const double points = value.size / 10000.0;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    font.setWeight(static_cast<QFont::Weight>(std::clamp<int>(value.weight, 1, 1000)));
    font.setItalic(value.style & 0x02);
    font.setUnderline(value.style & 0x04);
    font.setStrikeOut(value.style & 0x08);
    // Widths are added up glyph by glyph, as the captions were laid out, without kerning.
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}
