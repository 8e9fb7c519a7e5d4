// How a label's caption fills its box: lines break at spaces, each line taking as many words as fit.
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace rt {

using MeasureText = std::function<int(const QString&)>;

// The text is kept as given: doubled spaces stay doubled and trailing spaces stay on the last line.
// Spaces where a line breaks do not count against the width and do not start the next line.
// A word wider than the box is broken between characters so none of it is lost.
std::vector<QString> breakLines(const QString& text, int width, const MeasureText& measure);

}
