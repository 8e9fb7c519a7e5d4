// The question texts, as UTF-8; the layout stores them in Windows-1251.
#pragma once

#include <array>

namespace board {

extern const std::array<const char*, 22> questionTexts;

}
