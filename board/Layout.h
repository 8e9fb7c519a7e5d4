// Form1's layout table: the window and its 49 controls with every value their records store.
#pragma once

#include "description/FormDescription.h"

#include <array>
#include <cstdint>
#include <vector>

namespace board {

// The JPEG files of Image1 to Image4.
using Pictures = std::array<std::vector<uint8_t>, 4>;

// The window's record first, then its controls in stored order, captions in Windows-1251.
// Throws std::invalid_argument naming a caption that Windows-1251 cannot hold.
rt::FormDescription form1Layout(const Pictures& pictures);

}
