// Control ids follow the window's stored order, not the names: the labels and pictures are numbered
// as they were placed on the window, so the table spells them out.
#include "QuestionSlots.h"

namespace board {

const std::array<QuestionSlot, 22> questionSlots { {
    { 1, 22, 28, 0, 0 },
    { 2, 21, 27, 0, 0 },
    { 3, 20, 26, 0, 0 },
    { 4, 19, 25, 0, 0 },
    { 5, 18, 24, 1, 23 },
    { 6, 17, 30, 0, 0 },
    { 7, 16, 31, 2, 32 },
    { 8, 15, 33, 0, 0 },
    { 9, 14, 34, 3, 35 },
    { 10, 13, 36, 0, 0 },
    { 11, 12, 37, 0, 0 },
    { 12, 11, 38, 0, 0 },
    { 13, 10, 39, 0, 0 },
    { 14, 9, 40, 0, 0 },
    { 15, 8, 41, 4, 42 },
    { 16, 7, 43, 0, 0 },
    { 17, 6, 44, 0, 0 },
    { 18, 5, 45, 0, 0 },
    { 19, 4, 46, 0, 0 },
    { 20, 3, 47, 0, 0 },
    { 21, 2, 48, 0, 0 },
    { 22, 1, 49, 0, 0 },
} };

}
