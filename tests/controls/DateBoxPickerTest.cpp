#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "controls/DateBoxPicker.h"
#include "controls/WidgetTestWindow.h"

namespace orbalt {
namespace {

class DateBoxPickerTest : public testing::Test {
protected:
    void SetUp() override
    {
        before = window.Add(new QLineEdit);
        picker = window.Add(new DateBoxPicker);
        picker->SetShortDateFormat(QStringLiteral("MM/dd/yyyy"));
        after = window.Add(new QLineEdit);
        ASSERT_TRUE(window.Show());
    }

    test::WidgetTestWindow window;
    QLineEdit* before = nullptr;
    DateBoxPicker* picker = nullptr;
    QLineEdit* after = nullptr;
};

TEST_F(DateBoxPickerTest, AnEmptyDateShowsTheFormatAsPlaceholder)
{
    EXPECT_FALSE(picker->DateTime().has_value());
    EXPECT_EQ(picker->TextBox()->text().toStdString(), "");
    EXPECT_EQ(picker->TextBox()->placeholderText().toStdString(), "MM/dd/yyyy");
    picker->SetDateTime(QDate(1980, 3, 15));
    EXPECT_EQ(picker->TextBox()->text().toStdString(), "03/15/1980");
}

TEST_F(DateBoxPickerTest, TypedDateIsCommittedOnEnterAndRunsTheCommand)
{
    int runs = 0;
    picker->SetEnterCommand({[](const QVariant&) { return true; }, [&runs](const QVariant&) { ++runs; }});
    QSignalSpy changed(picker, &DateBoxPicker::DateTimeChanged);
    picker->TextBox()->setFocus();
    QTest::keyClicks(picker->TextBox(), QStringLiteral("7/4/2001"));
    QTest::keyClick(picker->TextBox(), Qt::Key_Return);
    EXPECT_EQ(picker->DateTime(), QDate(2001, 7, 4));
    EXPECT_EQ(picker->TextBox()->text().toStdString(), "07/04/2001");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(runs, 1);
}

TEST_F(DateBoxPickerTest, EnterWithoutARunnableCommandPutsTheCaretAtTheEnd)
{
    picker->SetDateTime(QDate(1980, 3, 15));
    picker->SetEnterCommand({[](const QVariant&) { return false; }, [](const QVariant&) { FAIL(); }});
    picker->TextBox()->setFocus();
    picker->TextBox()->setCursorPosition(0);
    QTest::keyClick(picker->TextBox(), Qt::Key_Return);
    EXPECT_EQ(picker->TextBox()->cursorPosition(), 10);
}

TEST_F(DateBoxPickerTest, AnEmptiedOrWrongTextShowsTheDateAgain)
{
    picker->SetDateTime(QDate(1980, 3, 15));
    QSignalSpy changed(picker, &DateBoxPicker::DateTimeChanged);
    picker->TextBox()->setFocus();
    picker->TextBox()->clear();
    after->setFocus();
    EXPECT_EQ(picker->DateTime(), QDate(1980, 3, 15));
    EXPECT_EQ(picker->TextBox()->text().toStdString(), "03/15/1980");
    picker->TextBox()->setFocus();
    picker->TextBox()->setText(QStringLiteral("02/30/1980"));
    after->setFocus();
    EXPECT_EQ(picker->TextBox()->text().toStdString(), "03/15/1980");
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(DateBoxPickerTest, CalendarOpensOnTheDateAndAPickCloses)
{
    picker->SetDateTime(QDate(1980, 3, 15));
    QSignalSpy changed(picker, &DateBoxPicker::DateTimeChanged);
    QTest::mouseClick(picker->CalendarButton(), Qt::LeftButton);
    ASSERT_NE(picker->Calendar(), nullptr);
    EXPECT_EQ(picker->Calendar()->yearShown(), 1980);
    EXPECT_EQ(picker->Calendar()->monthShown(), 3);
    emit picker->Calendar()->clicked(QDate(1980, 3, 20));
    test::RunPosted();
    EXPECT_EQ(picker->Calendar(), nullptr);
    EXPECT_EQ(picker->DateTime(), QDate(1980, 3, 20));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(DateBoxPickerTest, KeyboardFocusSelectsAllAndShiftTabLeaves)
{
    picker->SetDateTime(QDate(1980, 3, 15));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    test::RunPosted();
    ASSERT_TRUE(picker->TextBox()->hasFocus());
    EXPECT_EQ(picker->TextBox()->selectedText().toStdString(), "03/15/1980");
    QTest::keyClick(picker->TextBox(), Qt::Key_Backtab);
    EXPECT_TRUE(before->hasFocus());
}

TEST_F(DateBoxPickerTest, LockedDisablesTheControl)
{
    picker->SetIsLocked(true);
    EXPECT_FALSE(picker->isEnabled());
    picker->OpenCalendar();
    EXPECT_EQ(picker->Calendar(), nullptr);
    picker->SetIsLocked(false);
    EXPECT_TRUE(picker->isEnabled());
}

}  // namespace
}  // namespace orbalt
