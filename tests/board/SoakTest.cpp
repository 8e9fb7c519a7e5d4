// A long run of random presses through the runtime: every question and picture ends as the parity of
// its presses says, and no reference is left behind.
#include "Form1Fixture.h"
#include "QuestionSlots.h"

#include <array>
#include <gtest/gtest.h>
#include <random>

namespace {

TEST(Soak, HundredThousandRandomPressesKeepParityAndLeaveNoReference)
{
    std::unique_ptr<rt::Form> form = test::openForm1();
    ASSERT_TRUE(form);
    test::ErrorRecorder recorder;

    std::mt19937 random(20240601);
    std::uniform_int_distribution<size_t> row(0, board::questionSlots.size() - 1);
    std::array<int, 22> presses {};
    for (int i = 0; i < 100'000; ++i) {
        const size_t pressed = row(random);
        ++presses[pressed];
        form->fire(board::questionSlots[pressed].buttonId, rt::Event::Click);
    }

    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_EQ(form->liveReferences(), 0u);
    for (const board::QuestionSlot& slot : board::questionSlots) {
        SCOPED_TRACE(slot.number);
        const bool odd = presses[slot.number - 1] % 2 == 1;
        EXPECT_EQ(test::isShown(*form, QString("Label%1").arg(slot.number + 1)), odd);
        if (slot.picture) {
            EXPECT_EQ(test::isShown(*form, QString("Image%1").arg(slot.picture)), odd);
        }
    }
}

}
