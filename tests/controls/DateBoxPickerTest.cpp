/*
 * Drives the date picker and its drop-down calendar with key and mouse events in a shown window,
 * then checks the date held, the text, the error mark and the change signal. The plain fixture
 * fixes the format to MM/dd/yyyy, while the two parameterized ones put a locale in force and build
 * what they type from the picker's own format. The line edits beside the picker take the focus,
 * because leaving the box commits its text just as Enter does. The last suite crosses locales with
 * days that do not exist and checks the wording of the refusal.
 */
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "controls/DateBoxPicker.h"
#include "controls/DropDownCalendar.h"
#include "controls/InputError.h"
#include "controls/LocaleScope.h"
#include "controls/Logic/DateFieldFormats.h"
#include "controls/WidgetTestWindow.h"

namespace orbalt {
namespace {

// The picker stands between two line edits, so Tab from the first must enter it and Shift+Tab must
// lead back, and a test can make it lose the focus by focusing a neighbour.
class DateBoxPickerTest : public testing::Test {
protected:
    // The format is set by hand so that the literal strings expected below hold in whatever locale
    // the tests run. A failed ASSERT here keeps googletest from running the test body, which would
    // be pointless without a window that can take focus.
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
    // A date set from code is written with leading zeros: month 3 becomes 03.
    picker->SetDateTime(QDate(1980, 3, 15));
    EXPECT_EQ(picker->TextBox()->text().toStdString(), "03/15/1980");
}

TEST_F(DateBoxPickerTest, TypedDateIsCommittedOnEnterAndRunsTheCommand)
{
    int runs = 0;
    // The command is a pair: the first function says whether it may run, the second does the work.
    // The counter is captured by reference, so it must outlive the key presses below.
    picker->SetEnterCommand({[](const QVariant&) { return true; }, [&runs](const QVariant&) { ++runs; }});
    QSignalSpy changed(picker, &DateBoxPicker::DateTimeChanged);
    picker->TextBox()->setFocus();
    // Typed without leading zeros on purpose. Enter reads 7/4/2001 month first as July 4 and
    // rewrites the text in full form, 07/04/2001.
    QTest::keyClicks(picker->TextBox(), QStringLiteral("7/4/2001"));
    QTest::keyClick(picker->TextBox(), Qt::Key_Return);
    EXPECT_EQ(picker->DateTime(), QDate(2001, 7, 4));
    EXPECT_EQ(picker->TextBox()->text().toStdString(), "07/04/2001");
    // One signal for the whole entry: the half-typed states on the way to Enter announce no dates
    // of their own.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(runs, 1);
}

TEST_F(DateBoxPickerTest, EnterWithoutARunnableCommandPutsTheCaretAtTheEnd)
{
    picker->SetDateTime(QDate(1980, 3, 15));
    // FAIL() returns from the function it stands in, so it needs a lambda that returns void. It
    // fails the test if the command runs although the first function said no.
    picker->SetEnterCommand({[](const QVariant&) { return false; }, [](const QVariant&) { FAIL(); }});
    picker->TextBox()->setFocus();
    // The caret starts at 0 so that finding it at the end proves Enter moved it. The text
    // 03/15/1980 has 10 characters, hence position 10 below.
    picker->TextBox()->setCursorPosition(0);
    QTest::keyClick(picker->TextBox(), Qt::Key_Return);
    EXPECT_EQ(picker->TextBox()->cursorPosition(), 10);
}

TEST_F(DateBoxPickerTest, AnEmptiedTextShowsTheDateAgainAWrongOneStaysWithItsError)
{
    picker->SetDateTime(QDate(1980, 3, 15));
    // Created after the date is set, so that setting it is not counted and the zero expected below
    // speaks for the edits alone.
    QSignalSpy changed(picker, &DateBoxPicker::DateTimeChanged);
    picker->TextBox()->setFocus();
    // An emptied box does not clear the date: on losing the focus it counts as an edit given up,
    // and the date held is written back without an error.
    picker->TextBox()->clear();
    after->setFocus();
    EXPECT_EQ(picker->DateTime(), QDate(1980, 3, 15));
    EXPECT_EQ(picker->TextBox()->text().toStdString(), "03/15/1980");
    EXPECT_FALSE(InputError::Has(picker));
    picker->TextBox()->setFocus();
    // Right in form but not in the calendar: 1980 is a leap year, so its February ends on the
    // 29th.
    picker->TextBox()->setText(QStringLiteral("02/30/1980"));
    after->setFocus();
    EXPECT_EQ(picker->TextBox()->text().toStdString(), "02/30/1980") << "the old date never comes back silently";
    EXPECT_TRUE(picker->HasInvalidText());
    EXPECT_TRUE(InputError::Has(picker));
    // Typed in the form asked for: the reason is the calendar's.
    EXPECT_TRUE(picker->toolTip().contains(QStringLiteral("February 1980 has 29 days."))) << picker->toolTip().toStdString();
    EXPECT_EQ(picker->DateTime(), QDate(1980, 3, 15));
    // Covers both edits: neither the emptied text nor the refused one may announce a change.
    EXPECT_EQ(changed.count(), 0);
    picker->TextBox()->setFocus();
    // Escape is the way out of a refused text: it restores the text of the date still held and
    // takes the error away.
    QTest::keyClick(picker->TextBox(), Qt::Key_Escape);
    EXPECT_EQ(picker->TextBox()->text().toStdString(), "03/15/1980");
    EXPECT_FALSE(InputError::Has(picker));
}

TEST_F(DateBoxPickerTest, CalendarOpensOnTheDateAndAPickCloses)
{
    picker->SetDateTime(QDate(1980, 3, 15));
    QSignalSpy changed(picker, &DateBoxPicker::DateTimeChanged);
    QTest::mouseClick(picker->CalendarButton(), Qt::LeftButton);
    ASSERT_NE(picker->Calendar(), nullptr);
    EXPECT_EQ(picker->Calendar()->YearShown(), 1980);
    EXPECT_EQ(picker->Calendar()->MonthShown(), 3);
    EXPECT_EQ(picker->Calendar()->SelectedDate(), QDate(1980, 3, 15));
    // The click position is relative to the calendar widget, so the cell's rectangle is used as it
    // comes and its centre keeps clear of the borders.
    QTest::mouseClick(picker->Calendar(), Qt::LeftButton, {}, picker->Calendar()->DayRect(QDate(1980, 3, 20)).center());
    // Posted events are run first, so that a close left to the event loop has happened before the
    // checks. Calendar() is asked afresh afterwards instead of keeping a pointer across this call.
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
    // With the whole text selected, the next key typed replaces the date.
    EXPECT_EQ(picker->TextBox()->selectedText().toStdString(), "03/15/1980");
    // One Shift+Tab must be enough: no other part of the picker may catch the focus on the way
    // back.
    QTest::keyClick(picker->TextBox(), Qt::Key_Backtab);
    EXPECT_TRUE(before->hasFocus());
}

TEST_F(DateBoxPickerTest, LockedDisablesTheControl)
{
    picker->SetIsLocked(true);
    EXPECT_FALSE(picker->isEnabled());
    // Called directly, because a click on the button of a disabled control would prove nothing
    // about this method.
    picker->OpenCalendar();
    EXPECT_EQ(picker->Calendar(), nullptr);
    picker->SetIsLocked(false);
    EXPECT_TRUE(picker->isEnabled());
}

// Typing a date as people do, in each culture: the picker's own format gives the order.
class DateBoxTypingTest : public testing::TestWithParam<const char*> {
protected:
    // No format is set here: the picker's own format under the locale is what these tests are
    // about. The start date of January 1, 2024 is also what a refused entry must leave in place.
    void SetUp() override
    {
        picker = window.Add(new DateBoxPicker);
        after = window.Add(new QLineEdit);
        ASSERT_TRUE(window.Show());
        picker->SetDateTime(QDate(2024, 1, 1));
    }

    // The date as the culture writes it; without separators when `digitsOnly`.
    QString Typed(const QDate& date, bool digitsOnly = false) const
    {
        // With the format MM/dd/yyyy, March 15, 2000 gives 03/15/2000, or 03152000 when only the
        // digits are wanted.
        QString text = DateFieldFormats::FormatShortDate(date, picker->ShortDateFormat());
        if (digitsOnly)
            text.remove(DateFieldFormats::SeparatorOf(picker->ShortDateFormat()));
        return text;
    }

    // A click into the middle of the text, as a user focuses the box with the mouse.
    void ClickIntoText()
    {
        // Takes the focus away first, so that the click below is the one that brings it to the box
        // and not a second click.
        after->setFocus();
        QLineEdit* box = picker->TextBox();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 3, box->height() / 2));
        // A failed ASSERT in a helper leaves just the helper: the calling test goes on, with the
        // failure recorded.
        ASSERT_TRUE(box->hasFocus());
        // Nothing is selected after the click, so a date replaced by typing is the picker's doing
        // and not the line edit's usual overwriting of a selection.
        ASSERT_FALSE(box->hasSelectedText());
    }

    // Must stay declared before the window: members are built in order and destroyed in reverse,
    // so the locale is in force before the picker exists and until the window is gone.
    test::LocaleScope locale{GetParam()};
    test::WidgetTestWindow window;
    DateBoxPicker* picker = nullptr;
    QLineEdit* after = nullptr;
};

TEST_P(DateBoxTypingTest, TypingAfterAClickReplacesTheDate)
{
    QSignalSpy changed(picker, &DateBoxPicker::DateTimeChanged);
    ClickIntoText();
    QTest::keyClicks(picker->TextBox(), Typed(QDate(2000, 3, 15)));
    after->setFocus();
    EXPECT_EQ(picker->DateTime(), QDate(2000, 3, 15));
    EXPECT_EQ(picker->TextBox()->text(), Typed(QDate(2000, 3, 15)));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(InputError::Has(picker));
}

// A click into the box that already has the focus (Tab put it there, its text selected) is a
// click like the one that brings the focus: typing then starts a new date instead of going
// after the old one ("01/01/203002022025").
TEST_P(DateBoxTypingTest, AClickIntoTheFocusedBoxAlsoStartsANewDate)
{
    QLineEdit* box = picker->TextBox();
    after->setFocus();
    QTest::keyClick(after, Qt::Key_Backtab);
    test::RunPosted();
    ASSERT_TRUE(box->hasFocus());
    // The selection is the starting point of this case: the click that follows removes it, and the
    // digits must replace the old date all the same.
    ASSERT_TRUE(box->hasSelectedText());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 10, box->height() / 2));
    ASSERT_FALSE(box->hasSelectedText());
    QTest::keyClicks(box, Typed(QDate(2025, 2, 2), true));
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(picker->DateTime(), QDate(2025, 2, 2)) << box->text().toStdString();
    EXPECT_FALSE(InputError::Has(picker));

    // Enter shows the date typed: the next click into the box, still focused, is a first one.
    QTest::keyClick(after, Qt::Key_Backtab);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 10, box->height() / 2));
    QTest::keyClicks(box, Typed(QDate(1999, 1, 1), true));
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(picker->DateTime(), QDate(1999, 1, 1)) << box->text().toStdString();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 10, box->height() / 2));
    QTest::keyClicks(box, Typed(QDate(2030, 6, 7), true));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(picker->DateTime(), QDate(2030, 6, 7)) << box->text().toStdString();
}

TEST_P(DateBoxTypingTest, DigitsWithoutSeparatorsAreReadInTheCulturesOrder)
{
    ClickIntoText();
    // Day 31 cannot be a month, so digits read in the wrong order could not give this date. Month
    // first they are 12311999, day first 31121999.
    QTest::keyClicks(picker->TextBox(), Typed(QDate(1999, 12, 31), true));
    QTest::keyClick(picker->TextBox(), Qt::Key_Return);
    EXPECT_EQ(picker->DateTime(), QDate(1999, 12, 31));
}

TEST_P(DateBoxTypingTest, ASecondClickPlacesTheCaretToEditPartOfTheDate)
{
    ClickIntoText();
    QLineEdit* box = picker->TextBox();
    // The second click gives up the replacing that the first one started, so the keys below edit
    // the old text.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 30, box->height() / 2));
    // Puts the caret at the end wherever the click landed, without selecting. Backspace and 5 then
    // turn 01/01/2024 into 01/01/2025. The date expected counts on a format that ends with the
    // year.
    box->end(false);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_5);
    after->setFocus();
    EXPECT_EQ(picker->DateTime(), QDate(2025, 1, 1));
}

TEST_P(DateBoxTypingTest, TwoDigitYearsFollowTheCulturesWindow)
{
    const QString format = picker->ShortDateFormat();
    // Formats the day with the year 2000, then swaps those four digits for the short year: at the
    // front when the year comes first, otherwise at the end. June 2 with 30 gives 06/02/30 in a
    // month-first format.
    const auto typedWithYear = [&](int month, int day, const QString& year) {
        QString text = DateFieldFormats::FormatShortDate(QDate(2000, month, day), format);
        return DateFieldFormats::FamilyOf(format) == DateFieldFormats::Family::YearFirst
            ? year + text.mid(4)
            : text.left(text.size() - 4) + year;
    };
    picker->TextBox()->setFocus();
    picker->TextBox()->selectAll();
    QTest::keyClicks(picker->TextBox(), typedWithYear(1, 1, QStringLiteral("24")));
    QTest::keyClick(picker->TextBox(), Qt::Key_Return);
    EXPECT_EQ(picker->DateTime(), QDate(2024, 1, 1));
    picker->TextBox()->selectAll();
    // 24 was read as 2024 but 30 must become 1930, so in each of these locales the window of
    // two-digit years ends somewhere from 2024 to 2029.
    QTest::keyClicks(picker->TextBox(), typedWithYear(6, 2, QStringLiteral("30")));
    QTest::keyClick(picker->TextBox(), Qt::Key_Return);
    EXPECT_EQ(picker->DateTime(), QDate(1930, 6, 2));
}

TEST_P(DateBoxTypingTest, TextThatIsNoDateStaysWithItsReasonUntilCorrected)
{
    picker->TextBox()->setFocus();
    picker->TextBox()->selectAll();
    QTest::keyClicks(picker->TextBox(), QStringLiteral("soon"));
    after->setFocus();
    EXPECT_EQ(picker->TextBox()->text().toStdString(), "soon");
    EXPECT_TRUE(InputError::Has(picker));
    EXPECT_TRUE(picker->toolTip().contains(picker->ShortDateFormat())) << "the expected form";
    EXPECT_EQ(picker->DateTime(), QDate(2024, 1, 1));
    picker->TextBox()->setFocus();
    picker->TextBox()->selectAll();
    QTest::keyClicks(picker->TextBox(), Typed(QDate(2024, 2, 29)));
    // Checked while the box still has the focus, before anything is committed: the error follows
    // the text, the date follows the commit.
    EXPECT_FALSE(InputError::Has(picker)) << "a date again: the error goes as it is corrected";
    after->setFocus();
    EXPECT_EQ(picker->DateTime(), QDate(2024, 2, 29));
}

TEST_P(DateBoxTypingTest, ADatePastTheEphemerisIsRefusedWithItsLastDayNamed)
{
    picker->TextBox()->setFocus();
    picker->TextBox()->selectAll();
    // A real calendar day, refused only because it lies after the last day supported, December 31,
    // 3499.
    QTest::keyClicks(picker->TextBox(), Typed(QDate(3600, 1, 1)));
    QTest::keyClick(picker->TextBox(), Qt::Key_Return);
    EXPECT_EQ(picker->DateTime(), QDate(2024, 1, 1));
    EXPECT_TRUE(InputError::Has(picker));
    EXPECT_TRUE(picker->toolTip().contains(Typed(QDate(3499, 12, 31)))) << picker->toolTip().toStdString();
    picker->TextBox()->selectAll();
    // The last day itself is accepted, so the limit is inclusive, and the calendar opened below
    // must stop at the same day.
    QTest::keyClicks(picker->TextBox(), Typed(QDate(3499, 12, 31)));
    QTest::keyClick(picker->TextBox(), Qt::Key_Return);
    EXPECT_EQ(picker->DateTime(), QDate(3499, 12, 31));
    picker->OpenCalendar();
    ASSERT_NE(picker->Calendar(), nullptr);
    EXPECT_EQ(picker->Calendar()->MaximumDate(), QDate(3499, 12, 31));
    picker->CloseCalendar();
}

INSTANTIATE_TEST_SUITE_P(Cultures, DateBoxTypingTest, testing::ValuesIn(test::InputLocales),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// A day typed in the form expected that the calendar does not have.
struct ImpossibleDay {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* Name;
    // Year, month and day are kept as plain numbers because a QDate cannot hold a day that does
    // not exist.
    int Year;
    int Month;
    int Day;
    // What the reason says of the calendar, after the month's name (none where no month is named).
    const char* Rule;
};

// googletest finds this through the namespace of its argument; without it a failure would print
// the bytes of the struct.
void PrintTo(const ImpossibleDay& day, std::ostream* out) { *out << day.Name; }

// The century case matters: 1900 divides by 4 but is no leap year, as it divides by 100 and not by
// 400. Only the February rules carry the year, because only that month's length depends on it.
const ImpossibleDay ImpossibleDays[] = {
    {"April31", 2027, 4, 31, " has 30 days."},
    {"February29OfACommonYear", 2027, 2, 29, " 2027 has 28 days."},
    {"February30OfALeapYear", 2024, 2, 30, " 2024 has 29 days."},
    {"February29Of1900", 1900, 2, 29, " 1900 has 28 days."},
    {"January32", 2027, 1, 32, " has 31 days."},
    {"Month13", 2027, 13, 1, nullptr},
};

// The cultures, Brazilian Portuguese with them: its month names are the culture's own.
const char* const CalendarLocales[] = {"C", "en_US", "de_DE", "pt_BR"};

class DateBoxImpossibleDayTest : public testing::TestWithParam<std::tuple<const char*, ImpossibleDay>> {
protected:
    void SetUp() override
    {
        picker = window.Add(new DateBoxPicker);
        after = window.Add(new QLineEdit);
        ASSERT_TRUE(window.Show());
        picker->SetDateTime(QDate(2024, 1, 1));
    }

    // The fields in the culture's order and with its separator, two digits for day and month.
    QString Typed(const ImpossibleDay& day) const
    {
        // Joined by hand, since the formatting function takes a QDate and these days have none.
        const QString format = picker->ShortDateFormat();
        const QString s = DateFieldFormats::SeparatorOf(format);
        const QString year = QString::number(day.Year);
        // Width 2, base 10, filled with zeros: 4 becomes 04.
        const QString month = QStringLiteral("%1").arg(day.Month, 2, 10, QLatin1Char('0'));
        const QString dayOfMonth = QStringLiteral("%1").arg(day.Day, 2, 10, QLatin1Char('0'));
        switch (DateFieldFormats::FamilyOf(format)) {
        case DateFieldFormats::Family::YearFirst:
            return year + s + month + s + dayOfMonth;
        case DateFieldFormats::Family::DayFirst:
            return dayOfMonth + s + month + s + year;
        // Falls to the return after the switch, which also gives the function a result on every
        // path.
        case DateFieldFormats::Family::MonthFirst:
            break;
        }
        return month + s + dayOfMonth + s + year;
    }

    test::LocaleScope locale{std::get<0>(GetParam())};
    test::WidgetTestWindow window;
    DateBoxPicker* picker = nullptr;
    QLineEdit* after = nullptr;
};

// A day typed as the box asks but missing from the calendar is refused with the calendar's
// rule (the month named as the culture writes it, February with its year), not as a text in
// the wrong form: the user typed the form asked for. The date stays as it was.
TEST_P(DateBoxImpossibleDayTest, AnImpossibleDayIsNamedAsSuch)
{
    const ImpossibleDay& day = std::get<1>(GetParam());
    const QString typed = Typed(day);
    picker->TextBox()->setFocus();
    picker->TextBox()->selectAll();
    QTest::keyClicks(picker->TextBox(), typed);
    QTest::keyClick(picker->TextBox(), Qt::Key_Return);

    EXPECT_EQ(picker->DateTime(), QDate(2024, 1, 1));
    EXPECT_EQ(picker->TextBox()->text(), typed);
    ASSERT_TRUE(InputError::Has(picker));
    const QString reason = InputError::Reason(picker);
    EXPECT_TRUE(reason.contains(typed)) << reason.toStdString();
    EXPECT_FALSE(reason.contains(picker->ShortDateFormat())) << "told as a wrong form: " << reason.toStdString();
    // April 31 expects the locale's name for April followed by " has 30 days.", February 29, 2027
    // the month's name and " 2027 has 28 days." Month 13 has no name to look up, so it expects
    // only the count of months.
    const QString rule = day.Rule == nullptr
        ? QStringLiteral("12 months")
        : QLocale().monthName(day.Month, QLocale::LongFormat) + QString::fromLatin1(day.Rule);
    EXPECT_TRUE(reason.contains(rule)) << reason.toStdString() << " | expected " << rule.toStdString();
}

INSTANTIATE_TEST_SUITE_P(CulturesAndDays, DateBoxImpossibleDayTest,
                         testing::Combine(testing::ValuesIn(CalendarLocales), testing::ValuesIn(ImpossibleDays)),
                         [](const testing::TestParamInfo<DateBoxImpossibleDayTest::ParamType>& info) {
                             // Joins both parts into names such as de_DE_April31, which keeps the
                             // 4 x 6 = 24 combinations apart.
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).Name;
                         });

}  // namespace
}  // namespace orbalt
