#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include "base/Culture.h"
#include "controls/NumericTextBox.h"
#include "controls/WidgetTestWindow.h"
#include "TestSupport.h"

namespace orbalt {
namespace {

class NumericTextBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        box = window.Add(new NumericTextBox);
        other = window.Add(new QLineEdit);
        ASSERT_TRUE(window.Show());
        box->setFocus();
    }

    test::WidgetTestWindow window;
    NumericTextBox* box = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(NumericTextBoxTest, CommitsEachValidChangeAsTyped)
{
    QSignalSpy changed(box, &NumericTextBox::NumberChanged);
    QTest::keyClicks(box, QStringLiteral("12.5"));
    EXPECT_EQ(box->Number(), 12.5);
    EXPECT_EQ(box->text().toStdString(), "12.5");
    // "1", "12", "12." (still 12) and "12.5".
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(NumericTextBoxTest, RefusesKeysThatCannotMakeANumber)
{
    QTest::keyClicks(box, QStringLiteral("1a ,+2.3.4"));
    EXPECT_EQ(box->text().toStdString(), "12.34");
    box->setCursorPosition(2);
    QTest::keyClick(box, Qt::Key_Minus);
    EXPECT_EQ(box->text().toStdString(), "12.34");
    box->setCursorPosition(0);
    QTest::keyClick(box, Qt::Key_Minus);
    // Nothing goes in front of the sign.
    box->setCursorPosition(0);
    QTest::keyClick(box, Qt::Key_5);
    EXPECT_EQ(box->text().toStdString(), "-12.34");
    EXPECT_EQ(box->Number(), -12.34);
}

TEST_F(NumericTextBoxTest, AGroupSeparatorKeepsTheOldNumber)
{
    box->SetNumber(3.0);
    QApplication::clipboard()->setText(QStringLiteral("2,5"));
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text().toStdString(), "2,5");
    EXPECT_TRUE(box->HasInvalidText());
    EXPECT_EQ(box->Number(), 3.0);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->Number(), 3.0);
    EXPECT_EQ(box->text().toStdString(), "3");
}

TEST_F(NumericTextBoxTest, AnEmptyBoxShowsTheNumberAgainWhenEditingEnds)
{
    box->SetNumber(7.25);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->Number(), 7.25);
    other->setFocus();
    EXPECT_EQ(box->text().toStdString(), "7.25");
}

TEST_F(NumericTextBoxTest, ReadsThePeriodUnderADecimalCommaCulture)
{
    CultureScope german(test::DecimalCommaCulture());
    QTest::keyClicks(box, QStringLiteral("1.5"));
    other->setFocus();
    EXPECT_EQ(box->Number(), 1.5);
    box->SetNumber(0.00001);
    EXPECT_EQ(box->text().toStdString(), "1E-05");
    box->SetNumber(std::nullopt);
    EXPECT_EQ(box->text().toStdString(), "");
}

TEST_F(NumericTextBoxTest, TabbingInSelectsTheWholeText)
{
    box->SetNumber(42.0);
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Backtab);
    test::RunPosted();
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText().toStdString(), "42");
}

}  // namespace
}  // namespace orbalt
