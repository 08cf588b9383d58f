/*
 * Drives a picker with separate hour, minute and second fields through simulated keys, mouse
 * clicks and the clipboard, in a window that is really shown. The fixture puts a line edit on each
 * side of the picker, so that a test can see focus leave it or come back. Checks compare the field
 * texts, the selected time, the change signal and the focus. Where the picker posts a step to the
 * event loop, RunPosted must run before the outcome is checked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "controls/TimeBoxPicker.h"
#include "controls/TimePickerPresenter.h"
#include "controls/WidgetTestWindow.h"

namespace orbalt {
namespace {

class TimeBoxPickerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The order of these calls is the tab order, which the Tab and Shift+Tab test relies on.
        before = window.Add(new QLineEdit);
        picker = window.Add(new TimeBoxPicker);
        after = window.Add(new QLineEdit);
        // A fatal failure in SetUp keeps the test body from running without an exposed window.
        ASSERT_TRUE(window.Show());
    }

    std::string Shown() const
    {
        // Built from the field texts and not from SelectedTime, so a display that differs from the
        // value is noticed.
        return (picker->HourPart()->text() + u':' + picker->MinutePart()->text() + u':' + picker->SecondPart()->text())
            .toStdString();
    }

    // The layout makes the window the parent of the three widgets, so it deletes them and the
    // pointers below only borrow.
    test::WidgetTestWindow window;
    QLineEdit* before = nullptr;
    TimeBoxPicker* picker = nullptr;
    QLineEdit* after = nullptr;
};

TEST_F(TimeBoxPickerTest, ANewPickerShowsNoonAndNoTimeShowsZeros)
{
    EXPECT_EQ(Shown(), "12:00:00");
    EXPECT_EQ(picker->SelectedTime(), QTime(12, 0, 0));
    picker->SetSelectedTime(std::nullopt);
    EXPECT_EQ(Shown(), "00:00:00");
    // The spy starts after the time is cleared, so the one signal it counts comes from the key.
    QSignalSpy changed(picker, &TimeBoxPicker::SelectedTimeChanged);
    picker->MinutePart()->setFocus();
    picker->MinutePart()->selectAll();
    QTest::keyClick(picker->MinutePart(), Qt::Key_5);
    EXPECT_EQ(picker->SelectedTime(), QTime(0, 5, 0));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(TimeBoxPickerTest, TwoDigitsInTheHourMoveOnToTheMinutes)
{
    picker->HourPart()->setFocus();
    picker->HourPart()->selectAll();
    QTest::keyClick(picker->HourPart(), Qt::Key_1);
    test::RunPosted();
    EXPECT_TRUE(picker->HourPart()->hasFocus());
    QTest::keyClick(picker->HourPart(), Qt::Key_8);
    test::RunPosted();
    EXPECT_TRUE(picker->MinutePart()->hasFocus());
    EXPECT_EQ(picker->SelectedTime(), QTime(18, 0, 0));
    // A digit that went down in the hours and comes up in the minutes does not advance again.
    QTest::keyRelease(picker->MinutePart(), Qt::Key_8);
    test::RunPosted();
    EXPECT_TRUE(picker->MinutePart()->hasFocus());
}

TEST_F(TimeBoxPickerTest, AFullPartTakesNoThirdDigitButASelectionIsReplaced)
{
    picker->HourPart()->setFocus();
    // With the cursor at the end and nothing selected, the 3 would become a third digit.
    picker->HourPart()->setCursorPosition(2);
    QTest::keyPress(picker->HourPart(), Qt::Key_3);
    EXPECT_EQ(picker->HourPart()->text().toStdString(), "12");
    picker->HourPart()->selectAll();
    QTest::keyPress(picker->HourPart(), Qt::Key_3);
    EXPECT_EQ(picker->HourPart()->text().toStdString(), "3");
    // Letters, space and symbols type nothing; an hour beyond 23 is refused.
    QTest::keyClicks(picker->HourPart(), QStringLiteral("a -"));
    // The field already holds 3, so a 9 would make it 39.
    QTest::keyPress(picker->HourPart(), Qt::Key_9);
    EXPECT_EQ(picker->HourPart()->text().toStdString(), "3");
}

TEST_F(TimeBoxPickerTest, ArrowsCrossPartsAtTheirEnds)
{
    picker->MinutePart()->setFocus();
    picker->MinutePart()->setCursorPosition(2);
    QTest::keyClick(picker->MinutePart(), Qt::Key_Right);
    EXPECT_TRUE(picker->SecondPart()->hasFocus());
    picker->SecondPart()->setCursorPosition(2);
    QTest::keyClick(picker->SecondPart(), Qt::Key_Right);
    EXPECT_TRUE(picker->SecondPart()->hasFocus());
    picker->SecondPart()->setCursorPosition(0);
    QTest::keyClick(picker->SecondPart(), Qt::Key_Left);
    EXPECT_TRUE(picker->MinutePart()->hasFocus());
}

TEST_F(TimeBoxPickerTest, TabLeavesThePickerAndShiftTabIntoItLandsOnTheHours)
{
    picker->MinutePart()->setFocus();
    QTest::keyClick(picker->MinutePart(), Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    // Going backwards, the seconds would be the nearest field, yet the hours get the focus with
    // their text selected.
    QTest::keyClick(after, Qt::Key_Backtab);
    test::RunPosted();
    EXPECT_TRUE(picker->HourPart()->hasFocus());
    EXPECT_EQ(picker->HourPart()->selectedText().toStdString(), "12");
    QTest::keyClick(picker->HourPart(), Qt::Key_Backtab);
    EXPECT_TRUE(before->hasFocus());
}

TEST_F(TimeBoxPickerTest, PasteTakesWholeTimesAndCopyGivesTheWholeTime)
{
    QSignalSpy changed(picker, &TimeBoxPicker::SelectedTimeChanged);
    picker->SecondPart()->setFocus();
    // Spaces around the text are dropped, the hour is padded and the absent seconds become 00,
    // though the paste goes into the seconds field.
    QApplication::clipboard()->setText(QStringLiteral(" 7:05 "));
    QTest::keyClick(picker->SecondPart(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Shown(), "07:05:00");
    QApplication::clipboard()->setText(QStringLiteral("24:00"));
    QTest::keyClick(picker->SecondPart(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Shown(), "07:05:00");
    // One signal for both pastes: the refused 24:00 sends none.
    EXPECT_EQ(changed.count(), 1);
    picker->SetSelectedTime(std::nullopt);
    QTest::keyClick(picker->SecondPart(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "00:00:00");
}

TEST_F(TimeBoxPickerTest, TheClockSetsHourAndMinuteOrChangesNothing)
{
    // The 45 seconds are there to show that accepting the clock sets them to 00.
    picker->SetSelectedTime(QTime(10, 20, 45));
    QTest::mouseClick(picker->FlyoutButton(), Qt::LeftButton);
    ASSERT_NE(picker->Presenter(), nullptr);
    picker->Presenter()->Hours()->setCurrentRow(18);
    picker->Presenter()->Minutes()->setCurrentRow(30);
    QTest::mouseClick(picker->Presenter()->AcceptButton(), Qt::LeftButton);
    EXPECT_EQ(picker->SelectedTime(), QTime(18, 30, 0));
    EXPECT_EQ(picker->Presenter(), nullptr);
    picker->OpenFlyout();
    ASSERT_NE(picker->Presenter(), nullptr);
    picker->Presenter()->Hours()->setCurrentRow(3);
    QTest::keyClick(picker->Presenter(), Qt::Key_Escape);
    EXPECT_EQ(picker->SelectedTime(), QTime(18, 30, 0));
    EXPECT_EQ(picker->Presenter(), nullptr);
}

}  // namespace
}  // namespace orbalt
