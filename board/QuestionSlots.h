// The question table: which label and which formula picture each number button shows and hides.
#pragma once

#include <array>
#include <cstdint>

namespace board {

struct QuestionSlot {
    int number;          // 1 to 22: the button's caption, Command<number>
    uint8_t buttonId;    // control id of Command<number>
    uint8_t labelId;     // control id of Label<number + 1>
    int picture;         // 1 to 4 for Image<picture>, 0 for a row without one
    uint8_t pictureId;   // control id of that picture, 0 for none
};

extern const std::array<QuestionSlot, 22> questionSlots;

}
