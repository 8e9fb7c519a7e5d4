// The show/hide handlers, driven through the runtime's event delivery as a button press would be.
#include "Form1Fixture.h"
#include "QuestionSlots.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using rt::ProbeCall;
using What = rt::ProbeCall::What;

// These picture controls must stay hidden unless questions 5, 7, 9 or 15 are pressed.
const QStringList pictureNames { "Image1", "Image2", "Image3", "Image4" };

class ShowHide : public testing::Test {
protected:
    void SetUp() override
    {
        form = test::openForm1();
        ASSERT_TRUE(form);
    }

    void click(int number) { form->fire(board::questionSlots[number - 1].buttonId, rt::Event::Click); }
    bool shown(const QString& name) { return test::isShown(*form, name); }
    // Question n's text is Label n+1, since Label1 is the heading.
    bool questionShown(int number) { return shown(QString("Label%1").arg(number + 1)); }

    std::unique_ptr<rt::Form> form;
    test::ErrorRecorder recorder;
};

TEST_F(ShowHide, FirstStateShowsHeadingAndButtonsOnly)
{
    // Each widget's own hidden flag is read, since the form is never shown in this test.
    int shownCount = 0;
    for (rt::Control* c : form->controls()) {
        const bool expected = c->kind() == rt::ControlKind::CommandButton || c->name() == "Label1";
        EXPECT_EQ(!c->widget()->isHidden(), expected) << c->name();
        shownCount += !c->widget()->isHidden();
    }
    // 23 is the 22 buttons plus Label1. The 26 hidden controls are the question labels and the
    // pictures, 49 controls in all.
    EXPECT_EQ(shownCount, 23);
    EXPECT_EQ(form->controls().size() - shownCount, 26u);
}

TEST_F(ShowHide, EachPressFlipsTheQuestionAndItsPicture)
{
    const struct {
        int number;
        const char* label;
        const char* picture;
    } rows[] = { { 7, "Label8", "Image2" }, { 15, "Label16", "Image4" }, { 5, "Label6", "Image1" }, { 1, "Label2", nullptr } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        // From hidden, three presses show, hide and show again. Each row stays shown as the loop
        // moves on, and question 1 has no picture, so only its label is checked.
        for (bool expected : { true, false, true }) {
            click(row.number);
            EXPECT_EQ(shown(row.label), expected);
            if (row.picture) {
                EXPECT_EQ(shown(row.picture), expected);
            }
        }
    }
    EXPECT_TRUE(recorder.errors.empty());
}

TEST_F(ShowHide, RowsAreIndependent)
{
    click(3);
    click(7);
    EXPECT_TRUE(shown("Label4"));
    EXPECT_TRUE(shown("Label8"));
    EXPECT_TRUE(shown("Image2"));
    // Pressing 7 again hides its label and picture but leaves question 3 as it was.
    click(7);
    EXPECT_TRUE(shown("Label4"));
    EXPECT_FALSE(shown("Label8"));
    EXPECT_FALSE(shown("Image2"));
}

TEST_F(ShowHide, AllTwentyTwoAtOnce)
{
    // After one press of each button every control shows, including all four pictures.
    for (int n = 1; n <= 22; ++n)
        click(n);
    for (rt::Control* c : form->controls())
        EXPECT_FALSE(c->widget()->isHidden()) << c->name();
}

TEST_F(ShowHide, OnlyFiveSevenNineAndFifteenHavePictures)
{
    // The picture rows are skipped, so no picture may show even with the other eighteen questions
    // up.
    for (int n = 1; n <= 22; ++n)
        if (n != 5 && n != 7 && n != 9 && n != 15)
            click(n);
    for (const QString& picture : pictureNames)
        EXPECT_FALSE(shown(picture)) << picture.toStdString();
    click(9);
    EXPECT_TRUE(shown("Image3"));
    EXPECT_FALSE(shown("Image4")) << "rows 9 and 15 share a text, not a picture";
}

TEST_F(ShowHide, NewValueIsTrueOnlyForAReadOfZero)
{
    const struct {
        int16_t read;
        int16_t written;
    } rows[] = { { 0, -1 }, { 1, 0 }, { -1, 0 }, { 2, 0 } };
    // Recording stays on across the loop, and clear() empties the call list before each press.
    form->probe().startRecording();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.read);
        form->probe().clear();
        // The next Visible read on control 31, Label8, returns the given value for question 7; the
        // label's write is expected as the fourth recorded call.
        form->probe().injectNext(31, rt::Member::VisibleRead, { 0, row.read });
        click(7);
        const auto& calls = form->probe().calls();
        ASSERT_GE(calls.size(), 4u);
        EXPECT_EQ(calls[3], (ProbeCall { What::VisibleWrite, 31, row.written, 0 }));
    }
}

TEST_F(ShowHide, LabelAndPictureFlipEachFromItsOwnValue)
{
    // Showing Image2 by hand makes the label and the picture disagree before the press. Each is
    // then negated from its own read, not set from the label's.
    form->find("Image2")->widget()->setVisible(true);
    click(7);
    EXPECT_TRUE(shown("Label8"));
    EXPECT_FALSE(shown("Image2"));
}

TEST_F(ShowHide, ReachesEachControlTwiceAndLeavesNoReference)
{
    form->probe().startRecording();
    // For each slot the label is reached twice, and the picture twice when there is one; a
    // pictureId of 0 means no picture.
    for (const board::QuestionSlot& slot : board::questionSlots) {
        SCOPED_TRACE(slot.number);
        form->probe().clear();
        click(slot.number);
        std::vector<uint8_t> reaches;
        for (const ProbeCall& call : form->probe().calls())
            if (call.what == What::Reach)
                reaches.push_back(call.controlId);
        std::vector<uint8_t> expected { slot.labelId, slot.labelId };
        if (slot.pictureId)
            expected.insert(expected.end(), { slot.pictureId, slot.pictureId });
        EXPECT_EQ(reaches, expected);
        // Every reference taken during the press has been released.
        EXPECT_EQ(form->liveReferences(), 0u);
    }
}

TEST_F(ShowHide, PositiveStatusIsSuccess)
{
    // Statuses 1 and 7 are positive and count as success, so no error is recorded and both flips
    // take effect.
    form->probe().injectNext(31, rt::Member::VisibleRead, { 1, std::nullopt });
    form->probe().injectNext(32, rt::Member::VisibleWrite, { 7, std::nullopt });
    click(7);
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_TRUE(shown("Label8"));
    // A write that reports success but a positive status still takes effect.
    EXPECT_TRUE(shown("Image2"));
}

TEST_F(ShowHide, FailedLabelReadWritesNothingAndReleasesEverything)
{
    // The hex constant has its high bit set, so the status is negative and counts as a failure.
    const int32_t failure = static_cast<int32_t>(0x800A0005);
    form->probe().startRecording();
    form->probe().injectNext(31, rt::Member::VisibleRead, { failure, std::nullopt });
    click(7);
    ASSERT_EQ(recorder.errors.size(), 1u);
    const rt::RunTimeError& e = recorder.errors.front();
    EXPECT_EQ(e.status, failure);
    EXPECT_EQ(e.control, form->find("Label8"));
    EXPECT_EQ(e.iface, rt::Interface::Label);
    EXPECT_EQ(e.member, rt::Member::VisibleRead);
    EXPECT_EQ(e.message(), "Run-time error 0x800A0005: Visible read failed on Label8 (Label)");
    EXPECT_EQ(form->probe().calls().size(), 2u) << "one reach, one failed read, nothing after";
    // The label's read failed, so neither Label8 nor Image2 is changed.
    EXPECT_FALSE(shown("Label8"));
    EXPECT_FALSE(shown("Image2"));
    EXPECT_EQ(form->liveReferences(), 0u);
}

TEST_F(ShowHide, FailedPictureWriteLeavesTheLabelFlipped)
{
    const int32_t failure = static_cast<int32_t>(0x80004005);
    // Only Image2's write fails, and the label has already been written by then.
    form->probe().injectNext(32, rt::Member::VisibleWrite, { failure, std::nullopt });
    click(7);
    ASSERT_EQ(recorder.errors.size(), 1u);
    const rt::RunTimeError& e = recorder.errors.front();
    EXPECT_EQ(e.status, failure);
    EXPECT_EQ(e.control, form->find("Image2"));
    EXPECT_EQ(e.iface, rt::Interface::Image);
    EXPECT_EQ(e.member, rt::Member::VisibleWrite);
    EXPECT_TRUE(shown("Label8"));
    EXPECT_FALSE(shown("Image2"));
    EXPECT_EQ(form->liveReferences(), 0u);
    // The board goes on: the next press works.
    click(7);
    // Label8 goes from shown to hidden and Image2 from hidden to shown, each negated from its own
    // state.
    EXPECT_FALSE(shown("Label8"));
    EXPECT_TRUE(shown("Image2"));
}

TEST_F(ShowHide, AccessorSelectsByControlId)
{
    const struct {
        int id;
        const char* name;
    } rows[] = { { 39, "Label14" }, { 23, "Image1" }, { 29, "Label1" }, { 1, "Command22" }, { 22, "Command1" }, { 49, "Label23" } };
    for (const auto& row : rows) {
        rt::Control* c = form->control(row.id);
        EXPECT_EQ(c->name(), row.name);
        // control() hands out a reference; it is released here so the live count returns to zero.
        c->release();
    }
    EXPECT_EQ(form->liveReferences(), 0u);
}

TEST_F(ShowHide, AccessorForAMissingControlRaisesARunTimeError)
{
    // Ids outside 1 to 49, including -1, give statusInvalidArgument. Each one also reaches the
    // recorder, so four ids make four errors.
    for (int id : { 0, 50, 255, -1 }) {
        const int32_t status = rt::ExceptHandler({ [] {}, [] {} }, [&] {
            form->control(id);
            return 0;
        });
        EXPECT_EQ(status, rt::statusInvalidArgument) << id;
    }
    EXPECT_EQ(recorder.errors.size(), 4u);
    EXPECT_EQ(form->liveReferences(), 0u);
}

TEST_F(ShowHide, RealPressesByMouseAndSpaceEachGiveOneClick)
{
    // The form is shown and made active so that real input events reach the button.
    form->show();
    QApplication::setActiveWindow(form.get());
    auto* seven = qobject_cast<QPushButton*>(form->find("Command7")->widget());
    // One mouse press must toggle exactly once; a doubled Click would leave Label8 hidden.
    QTest::mouseClick(seven, Qt::LeftButton);
    EXPECT_TRUE(shown("Label8"));
    EXPECT_TRUE(shown("Image2"));
    EXPECT_EQ(QApplication::focusWidget(), seven) << "a button pressed with the mouse takes the focus";
    // Space on the focused button toggles once more, hiding both again.
    QTest::keyClick(seven, Qt::Key_Space);
    EXPECT_FALSE(shown("Label8"));
    EXPECT_FALSE(shown("Image2"));
    QTest::mouseClick(form->find("Label1")->widget(), Qt::LeftButton);
    EXPECT_FALSE(shown("Label8")) << "a click on the heading runs nothing";
}

}
