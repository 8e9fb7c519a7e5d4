// Form1 as it stands on the screen: buttons, heading, question labels, fonts, colours and focus.
#include "Form1Fixture.h"
#include "Image.h"
#include "Label.h"
#include "QuestionSlots.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A shown question is expected to paint in this colour. It is compared exactly, so pixels blended
// by anti-aliasing do not count.
const QColor darkBlue(0, 0, 128);

class Layout : public testing::Test {
protected:
    // Members are built before SetUp runs, so recorder already catches any error raised while the
    // form loads.
    void SetUp() override
    {
        form = test::openForm1();
        ASSERT_TRUE(form);
    }

    QWidget* widget(const QString& name) { return form->find(name)->widget(); }
    rt::Label* label(const QString& name) { return static_cast<rt::Label*>(widget(name)); }
    // number is 1-based. The Click goes through the runtime's event delivery, with no mouse or
    // shown window needed.
    void click(int number) { form->fire(board::questionSlots[number - 1].buttonId, rt::Event::Click); }

    // Pixels of dark blue in the window, in window coordinates.
    std::vector<QPoint> darkBluePixels()
    {
        // grab() renders the form even when it is not shown; converting to RGB32 gives pixel() the
        // same format on every run.
        const QImage image = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        std::vector<QPoint> found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (QColor(image.pixel(x, y)) == darkBlue)
                    found.emplace_back(x, y);
        return found;
    }

    std::unique_ptr<rt::Form> form;
    test::ErrorRecorder recorder;
};

TEST_F(Layout, WindowHasItsCaptionAndClientArea)
{
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Задания"));
    EXPECT_EQ(form->size(), QSize(862, 590));
}

TEST_F(Layout, ButtonsStandInTwoRowsOfElevenSquares)
{
    for (int n = 1; n <= 22; ++n) {
        SCOPED_TRACE(n);
        auto* button = qobject_cast<QPushButton*>(widget(QString("Command%1").arg(n)));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->text(), QString::number(n));
        // k is the column, 1 to 11, in both rows: number 14 has k = 3 and sits at x = 160, y =
        // 112.
        const int k = n <= 11 ? n : n - 11;
        // Squares are 49 wide at a pitch of 72. Command11 starts at 736, so its right() is 784,
        // which leaves 862 - 785 = 77 pixels on the right.
        EXPECT_EQ(button->geometry(), QRect(16 + 72 * (k - 1), n <= 11 ? 48 : 112, 49, 49));
        EXPECT_EQ(button->font().pixelSize(), 24);
        EXPECT_TRUE(button->font().bold());
    }
    // The rows end 77 pixels before the right edge: they are not centred.
    EXPECT_EQ(form->width() - widget("Command11")->geometry().right() - 1, 77);
}

TEST_F(Layout, HeadingIsOneCentredLineKeepingItsDoubledSpaces)
{
    rt::Label* heading = label("Label1");
    EXPECT_EQ(heading->geometry(), QRect(264, 8, 401, 41));
    EXPECT_EQ(heading->caption(), QString::fromUtf8("Номер  устного  задания"));
    // The caption, doubled spaces kept, must wrap to a single line whose width fits inside the
    // label.
    const auto lines = heading->lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LE(QFontMetrics(heading->font()).horizontalAdvance(lines[0]), heading->width());
    // QFontInfo reports the family actually used, so a missing font that was replaced by another
    // fails here.
    EXPECT_EQ(QFontInfo(heading->font()).family(), "Liberation Sans");
}

TEST_F(Layout, QuestionFontsAreUsedAtTheirStoredSizes)
{
    const struct {
        const char* label;
        int pixels;
    } rows[] = { { "Label2", 48 }, { "Label14", 53 }, { "Label15", 56 }, { "Label16", 51 }, { "Label22", 53 }, { "Label23", 51 } };
    // Each label keeps the pixel size stored for it, so the sizes differ from row to row.
    for (const auto& row : rows) {
        const QFont font = widget(row.label)->font();
        EXPECT_EQ(font.pixelSize(), row.pixels) << row.label;
        EXPECT_TRUE(font.bold());
        EXPECT_EQ(QFontInfo(font).family(), "Liberation Serif");
    }
}

TEST_F(Layout, HandSplitWordsBreakAtTheirHyphens)
{
    // Each hand-hyphenated word must end one line with its hyphen and go on at the start of the
    // next. For Label13 and Label19, that next line holds only the rest of the word and its
    // question mark.
    const auto label13 = label("Label13")->lines();
    ASSERT_GE(label13.size(), 3u);
    EXPECT_TRUE(label13[1].endsWith(QString::fromUtf8("треуголь-"))) << label13[1].toStdString();
    EXPECT_EQ(label13[2], QString::fromUtf8("ников?"));

    const auto label17 = label("Label17")->lines();
    ASSERT_GE(label17.size(), 3u);
    EXPECT_TRUE(label17[1].endsWith(QString::fromUtf8("пира-"))) << label17[1].toStdString();
    EXPECT_TRUE(label17[2].startsWith(QString::fromUtf8("миды"))) << label17[2].toStdString();

    const auto label19 = label("Label19")->lines();
    ASSERT_GE(label19.size(), 4u);
    EXPECT_TRUE(label19[2].endsWith(QString::fromUtf8("пирами-"))) << label19[2].toStdString();
    EXPECT_EQ(label19[3], QString::fromUtf8("ды?"));
}

TEST_F(Layout, TabGoesThroughTheButtonsInNumberOrderAndSkipsTheHeading)
{
    // The window is shown and made active, since key focus only moves in an active window.
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Focus starts at Command1 and never lands on Label1. step % 22 + 1 wraps step 22 back to
    // Command1.
    EXPECT_EQ(QApplication::focusWidget(), widget("Command1"));
    for (int step = 1; step <= 22; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), widget(QString("Command%1").arg(step % 22 + 1))) << step;
    }
    // Shift+Tab from Command1 first wraps round to Command22, then walks down to Command1.
    for (int n = 22; n >= 1; --n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), widget(QString("Command%1").arg(n))) << n;
    }
}

TEST_F(Layout, NoQuestionMeansNoDarkBlue)
{
    // In the first state only the heading and the buttons show, and none of them is dark blue.
    EXPECT_TRUE(darkBluePixels().empty());
}

TEST_F(Layout, AShownQuestionPaintsOnlyInsideItsOwnBox)
{
    // Question n is Label n+1, so 3, 12 and 19 check Label4, Label13 and Label20. Each is pressed
    // again to hide it before the next.
    for (int number : { 3, 12, 19 }) {
        SCOPED_TRACE(number);
        click(number);
        const QRect box = widget(QString("Label%1").arg(number + 1))->geometry();
        const auto pixels = darkBluePixels();
        // More than 1000 pixels shows that the text was actually painted. ASSERT stops at the
        // first stray pixel instead of listing thousands.
        EXPECT_GT(pixels.size(), 1000u);
        for (const QPoint& p : pixels)
            ASSERT_TRUE(box.contains(p)) << p.x() << "," << p.y();
        click(number);
    }
}

TEST_F(Layout, BordersColoursFollowAPaletteChange)
{
    click(1);
    click(3);
    // Active and inactive Window colours are set apart, so each probed pixel shows which of the
    // two groups painted it.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Active, QPalette::Window, QColor(200, 10, 10));
    palette.setColor(QPalette::Inactive, QPalette::Window, QColor(10, 200, 10));
    const QPalette previous = QApplication::palette();
    QApplication::setPalette(palette);
    QApplication::processEvents();  // the change reaches widgets as an event
    const QImage image = form->grab().toImage();
    // The old palette goes back before any check, so a failing expectation cannot leave the
    // changed palette behind for later tests.
    QApplication::setPalette(previous);
    QApplication::processEvents();
    // Label4 (number 3) lies over Label2; its box's lower right corner holds no text.
    EXPECT_EQ(QColor(image.pixel(858, 500)), QColor(10, 200, 10));
    // Label2 shows below Label4's bottom edge at 505 pixels.
    EXPECT_EQ(QColor(image.pixel(835, 555)), QColor(200, 10, 10));
}

TEST_F(Layout, AFormulaIsDrawnWholeOverItsQuestionPixelForPixel)
{
    const struct {
        int number;
        const char* picture;
        QRect box;
    } rows[] = { { 9, "Image3", { 144, 344, 655, 202 } }, { 15, "Image4", { 312, 336, 300, 113 } } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.picture);
        click(row.number);
        const QImage picture = static_cast<rt::Image*>(widget(row.picture))->picture().convertToFormat(QImage::Format_RGB32);
        // Equal sizes mean the stored picture fills its box with no scaling.
        ASSERT_EQ(picture.size(), row.box.size());
        EXPECT_EQ(widget(row.picture)->geometry(), row.box);
        // Both images are converted to RGB32, so equality compares pixel for pixel. Label text
        // drawn over the picture would break it.
        const QImage screen = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(screen.copy(row.box), picture) << "the picture is unscaled and stands above its label";
        click(row.number);
    }
}

TEST_F(Layout, PressingButtonsChangesNothingAboutThem)
{
    // The geometry and text of every button are recorded before any press.
    std::vector<std::pair<QRect, QString>> before;
    for (int n = 1; n <= 22; ++n)
        before.emplace_back(widget(QString("Command%1").arg(n))->geometry(), qobject_cast<QPushButton*>(widget(QString("Command%1").arg(n)))->text());
    // Three rounds press every button three times, so every question ends shown. The buttons
    // themselves must not move, change text, become disabled or hide.
    for (int round = 0; round < 3; ++round)
        for (int n = 1; n <= 22; ++n)
            click(n);
    for (int n = 1; n <= 22; ++n) {
        QWidget* w = widget(QString("Command%1").arg(n));
        EXPECT_EQ(w->geometry(), before[n - 1].first);
        EXPECT_EQ(qobject_cast<QPushButton*>(w)->text(), before[n - 1].second);
        EXPECT_TRUE(w->isEnabled());
        EXPECT_FALSE(w->isHidden());
    }
}

}
