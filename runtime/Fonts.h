// Stored fonts as Qt fonts, at the size they were designed for on a 96 dots-per-inch screen.
#pragma once

#include "ControlRecord.h"

#include <QFont>

namespace rt {

// The face that stands in where a stored face is not installed: same widths, or same size and weight.
void installFontSubstitutes();

// The font a control uses when its record stores none.
FontValue defaultFont();

// Sizes become pixel sizes at 96 dots per inch (38.25 points is 51 pixels), so layout does not depend
// on the screen's reported density; Qt's high-DPI scaling then scales the whole window alike.
QFont toQFont(const FontValue& font);

}
