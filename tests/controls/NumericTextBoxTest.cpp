#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include "base/Culture.h"
#include "controls/EditHandOver.h"
#include "controls/InputError.h"
#include "controls/LocaleScope.h"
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

// The number typed is the box's once the edit ends, not on the way: "1", "12" and "12." are
// never numbers of the box. Enter, the focus leaving and a command's hand-over each end it.
TEST_F(NumericTextBoxTest, TheNumberTypedIsCommittedWhenTheEditEnds)
{
    QSignalSpy changed(box, &NumericTextBox::NumberChanged);
    QTest::keyClicks(box, QStringLiteral("12.5"));
    EXPECT_EQ(box->Number(), std::nullopt);
    EXPECT_EQ(changed.count(), 0);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->Number(), 12.5);
    EXPECT_EQ(box->text().toStdString(), "12.5");
    ASSERT_EQ(changed.count(), 1);

    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("8"));
    other->setFocus();
    EXPECT_EQ(box->Number(), 8.0);

    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("9.25"));
    EXPECT_EQ(EditHandOver::HandOver(), EditHandOver::Outcome::HandedOver);
    EXPECT_EQ(box->Number(), 9.25);
    EXPECT_TRUE(box->hasFocus()) << "the hand-over leaves the keyboard where it is";
    EXPECT_EQ(changed.count(), 3);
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

TEST_F(NumericTextBoxTest, ReadsThePeriodUnderADecimalCommaCultureAndShowsTheComma)
{
    CultureScope german(test::DecimalCommaCulture());
    QTest::keyClicks(box, QStringLiteral("1.5"));
    other->setFocus();
    EXPECT_EQ(box->Number(), 1.5);
    EXPECT_EQ(box->text().toStdString(), "1,5");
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

TEST_F(NumericTextBoxTest, PastedGroupSeparatorsKeepTheOldNumberAndShowWhy)
{
    box->SetNumber(3.0);
    QApplication::clipboard()->setText(QStringLiteral("1.000,5"));
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text().toStdString(), "1.000,5");
    EXPECT_TRUE(box->HasInvalidText());
    EXPECT_TRUE(InputError::Has(box));
    EXPECT_EQ(box->Number(), 3.0);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->Number(), 3.0);
    EXPECT_EQ(box->text().toStdString(), "1.000,5") << "the text stays for correction";
    EXPECT_TRUE(box->toolTip().contains(QStringLiteral("Group separators")));
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(box->text().toStdString(), "3");
    EXPECT_FALSE(InputError::Has(box));
    EXPECT_TRUE(box->toolTip().isEmpty());
}

// Under French, "4,5" pasted with a no-break or narrow no-break space (which a formatted French
// number carries), or any other space, before or after it is 4.5, as with a tab; before, the
// box refused it as "not a number". A paste of such spaces alone is an emptied box.
TEST_F(NumericTextBoxTest, APasteInNoBreakSpacesIsTheNumber)
{
    const test::LocaleScope culture("fr_FR");
    for (const char* pasted : {"\u00A04,5", "4,5\u00A0", "\u202F4,5", "4,5\u202F", "\u2009\u00A04,5\u202F\t",
                               "\u200B4,5\uFEFF", "\u30004,5\u2007"}) {
        box->SetNumber(3.0);
        QApplication::clipboard()->setText(QString::fromUtf8(pasted));
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_FALSE(InputError::Has(box)) << box->toolTip().toStdString();
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->Number(), 4.5) << pasted;
        EXPECT_EQ(box->text().toStdString(), "4,5") << pasted;
        EXPECT_FALSE(InputError::Has(box)) << box->toolTip().toStdString();
    }
    QApplication::clipboard()->setText(QStringLiteral("\u00A0\u202F\u200B"));
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->Number(), 4.5);
    EXPECT_EQ(box->text().toStdString(), "4,5");
    EXPECT_FALSE(InputError::Has(box));
}

TEST_F(NumericTextBoxTest, AnOwnersRefusalShowsUntilCleared)
{
    box->SetNumber(400.0);
    box->SetRefusal(QStringLiteral("An orb is at most 360."));
    EXPECT_TRUE(InputError::Has(box));
    EXPECT_EQ(box->toolTip().toStdString(), "An orb is at most 360.");
    box->SetRefusal(QString());
    EXPECT_FALSE(InputError::Has(box));
}

// An owner that takes a number only up to 360, as an orb's does: it holds what the box hands
// over, and refuses it with a reason that quotes what the box shows.
class NumericTextBoxOwnerTest : public NumericTextBoxTest {
protected:
    void SetUp() override
    {
        NumericTextBoxTest::SetUp();
        box->SetNumber(held);
        QObject::connect(box, &NumericTextBox::NumberChanged, box, [this](std::optional<double> number) {
            held = number;
            box->SetRefusal(number && *number > 360.0 ? QStringLiteral("%1 is too large.").arg(box->QuotedText())
                                                      : QString());
        });
    }

    std::optional<double> held = 8.0;
};

// Refused, the number's text stays as given (not "1E+30", the number's own form), in the error
// state with the owner's reason; Escape gives it up and hands the owner its number back.
TEST_F(NumericTextBoxOwnerTest, ARefusedNumberKeepsItsTextAndEscapeGivesItUp)
{
    const QString nines(30, QLatin1Char('9'));
    box->selectAll();
    QTest::keyClicks(box, nines);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(held, 1e30);
    EXPECT_EQ(box->text(), nines);
    EXPECT_EQ(InputError::Reason(box), nines + QStringLiteral(" is too large."));
    other->setFocus();
    EXPECT_EQ(box->text(), nines) << "leaving the box keeps the text too";
    EXPECT_TRUE(InputError::Has(box));

    box->setFocus();
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(held, 8.0);
    EXPECT_EQ(box->Number(), 8.0);
    EXPECT_EQ(box->text().toStdString(), "8");
    EXPECT_FALSE(InputError::Has(box));

    // A number taken shows in its own form, and Escape then has nothing to give up.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("1e2"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(held, 100.0);
    EXPECT_EQ(box->text().toStdString(), "100");
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(held, 100.0);
    EXPECT_EQ(box->text().toStdString(), "100");
}

// What a user types in each culture, into a box that already held a number.
class NumericTextBoxTypingTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        box = window.Add(new NumericTextBox);
        other = window.Add(new QLineEdit);
        ASSERT_TRUE(window.Show());
        box->SetNumber(7.0);
        box->setFocus();
        box->selectAll();
    }

    test::LocaleScope locale{GetParam()};
    test::WidgetTestWindow window;
    NumericTextBox* box = nullptr;
    QLineEdit* other = nullptr;
};

TEST_P(NumericTextBoxTypingTest, ACommaAndAPointAreBothTheDecimalPoint)
{
    QTest::keyClicks(box, QStringLiteral("90,5"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->Number(), 90.5);
    EXPECT_EQ(box->text(), QLocale().toString(90.5)) << "the culture's own form";
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("1.5"));
    other->setFocus();
    EXPECT_EQ(box->Number(), 1.5);
    EXPECT_FALSE(InputError::Has(box));
}

TEST_P(NumericTextBoxTypingTest, ExponentsAreRead)
{
    QTest::keyClicks(box, QStringLiteral("1e300"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->Number(), 1e300);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("1e2"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->Number(), 100.0);
    EXPECT_EQ(box->text().toStdString(), "100");
}

TEST_P(NumericTextBoxTypingTest, AStrayKeyIsNeverDroppedAndTheBoxSaysWhy)
{
    QTest::keyClicks(box, QStringLiteral("1x5"));
    EXPECT_EQ(box->text().toStdString(), "1x5") << "not 15";
    EXPECT_TRUE(InputError::Has(box));
    EXPECT_TRUE(box->toolTip().contains(QStringLiteral("Type digits")));
    EXPECT_EQ(box->Number(), 7.0) << "not even the number typed before the stray key";
    other->setFocus();
    EXPECT_EQ(box->text().toStdString(), "1x5");
    EXPECT_TRUE(InputError::Has(box)) << "until corrected";
    EXPECT_EQ(box->Number(), 7.0);
    box->setFocus();
    box->setCursorPosition(2);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_FALSE(InputError::Has(box));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->Number(), 15.0);
}

// A text the box refuses is never handed over, not even its valid beginning: a command that
// asks for the edit finds the refusal, and the box keeps the last number it accepted.
TEST_P(NumericTextBoxTypingTest, ARefusedTextIsNeverHandedOver)
{
    QSignalSpy changed(box, &NumericTextBox::NumberChanged);
    for (const char* refused : {"7x", "1.000,5", "1,000.5"}) {
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(refused));
        EXPECT_EQ(EditHandOver::HandOver(), EditHandOver::Outcome::Refused) << refused;
        EXPECT_EQ(box->Number(), 7.0) << refused;
        EXPECT_EQ(box->text().toStdString(), refused) << "the text stays for correction";
        EXPECT_TRUE(InputError::Has(box)) << refused;
        other->setFocus();
        EXPECT_EQ(box->Number(), 7.0) << refused;
        box->setFocus();
    }
    EXPECT_EQ(changed.count(), 0);
}

TEST_P(NumericTextBoxTypingTest, AnUnfinishedNumberIsAnErrorOnlyWhenEditingEnds)
{
    QTest::keyClicks(box, QStringLiteral("2e"));
    EXPECT_FALSE(InputError::Has(box)) << "the exponent is still being typed";
    other->setFocus();
    EXPECT_TRUE(InputError::Has(box));
    EXPECT_EQ(box->Number(), 7.0);
}

INSTANTIATE_TEST_SUITE_P(Cultures, NumericTextBoxTypingTest, testing::ValuesIn(test::InputLocales),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace orbalt
