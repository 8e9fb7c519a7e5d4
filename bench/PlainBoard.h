// Form1's 49 controls as plain Qt widgets made straight from the layout table: the benchmarks' baseline.
#pragma once

#include "Layout.h"

#include <QWidget>
#include <memory>

namespace bench {

// The four formula pictures, as the program's build embeds them.
board::Pictures formulaPictures();

// A window with a push button, a word-wrapped label or a picture label for each record, in the same
// boxes, fonts and colours and with the same first state, built without the stored description.
std::unique_ptr<QWidget> buildPlainBoard(const rt::FormDescription& layout);

}
