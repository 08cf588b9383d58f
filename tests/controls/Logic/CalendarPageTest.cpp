/*
 * Checks the calendar's texts and dates without a widget: the titles and cell texts of a page in a
 * given locale, and the first day that a month page shows. The functions under test take the mode,
 * date, locale or first weekday as arguments, so no test has to set or restore a global locale.
 * Two tables drive the month titles and the month pages, and a plain test covers the decade and
 * year pages.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "controls/Logic/CalendarPage.h"

namespace orbalt {
namespace {

using Mode = CalendarPage::Mode;

struct TitleCase {
    const char* Locale;
    QDate Month;
    const char* Title;
    // The first of the seven day titles, which checks both the short name and the day on which the
    // culture starts its week.
    const char* FirstDayTitle;
};

// GoogleTest finds this overload by the argument's type and prints the locale instead of the bytes
// of the struct.
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.Locale; }

class CalendarTitleTest : public testing::TestWithParam<TitleCase> {};

// The month's title as the culture writes a month of a year, its month named as a title
// names it (Russian: the nominative "январь", not "января" of a full date).
TEST_P(CalendarTitleTest, TheMonthAndYearAsTheCultureWritesThem)
{
    const TitleCase& c = GetParam();
    const QLocale locale(QString::fromLatin1(c.Locale));
    // toStdString gives UTF-8, which is what the Japanese and Russian literals are compared as.
    EXPECT_EQ(CalendarPage::Title(Mode::Month, c.Month, locale).toStdString(), c.Title);
    EXPECT_EQ(CalendarPage::DayTitles(locale).size(), 7);
    EXPECT_EQ(CalendarPage::DayTitles(locale).front().toStdString(), c.FirstDayTitle);
}

// The cases differ in the order of year and month (ja_JP has the year first), in added words
// (es_ES "de", ru_RU "г.") and in the first weekday: Sunday for en_US and ja_JP, Monday for the
// other four.
const TitleCase Titles[] = {
    {"en_US", QDate(2000, 1, 1), "January 2000", "Sun"},
    {"C", QDate(2022, 10, 1), "October 2022", "Mon"},
    {"de_DE", QDate(2000, 1, 1), "Januar 2000", "Mo"},
    {"ja_JP", QDate(2022, 10, 1), "2022年10月", "日"},
    {"es_ES", QDate(2000, 1, 1), "enero de 2000", "lun"},
    {"ru_RU", QDate(2000, 1, 1), "январь 2000 г.", "пн"},
};

INSTANTIATE_TEST_SUITE_P(Cultures, CalendarTitleTest, testing::ValuesIn(Titles),
                         [](const testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.Locale); });

struct PageCase {
    const char* Name;
    QDate Month;
    Qt::DayOfWeek FirstDayOfWeek;
    QDate FirstDayShown;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.Name; }

class CalendarMonthPageTest : public testing::TestWithParam<PageCase> {};

// Six week rows hold the whole month with days of both neighbours, also a month that starts
// on the first day of the week (a whole week of the month before) or takes six rows itself.
TEST_P(CalendarMonthPageTest, SixWeekRowsHoldTheWholeMonth)
{
    const PageCase& c = GetParam();
    const QDate first = CalendarPage::FirstDayShown(c.Month, c.FirstDayOfWeek);
    EXPECT_EQ(first, c.FirstDayShown);
    EXPECT_EQ(first.dayOfWeek(), c.FirstDayOfWeek);
    // The last cell, counted inclusively. February 2015 from Sunday, 25 January, ends 41 days
    // later on 7 March.
    const QDate last = first.addDays(CalendarPage::DaysShown - 1);
    // Both comparisons are strict: the page must show at least one day before the first of the
    // month and one after its last.
    EXPECT_LT(first, QDate(c.Month.year(), c.Month.month(), 1));
    EXPECT_GT(last, QDate(c.Month.year(), c.Month.month(), c.Month.daysInMonth()));
}

// 1 January 2000 is a Saturday, so a page goes back six days to 26 December if weeks start on
// Sunday, five to the 27th if on Monday. 1 March 2020 is a Sunday: with Monday first, six days of
// February precede it, and 6 + 31 days need a sixth row.
const PageCase Pages[] = {
    {"January2000_SundayFirst", QDate(2000, 1, 1), Qt::Sunday, QDate(1999, 12, 26)},
    {"January2000_MondayFirst", QDate(2000, 1, 1), Qt::Monday, QDate(1999, 12, 27)},
    {"October2022_SundayFirst", QDate(2022, 10, 1), Qt::Sunday, QDate(2022, 9, 25)},
    {"October2022_MondayFirst", QDate(2022, 10, 1), Qt::Monday, QDate(2022, 9, 26)},
    {"February2015_StartsOnTheFirstDay", QDate(2015, 2, 1), Qt::Sunday, QDate(2015, 1, 25)},
    {"March2020_StartsOnTheLastDay", QDate(2020, 3, 1), Qt::Monday, QDate(2020, 2, 24)},
};

INSTANTIATE_TEST_SUITE_P(Months, CalendarMonthPageTest, testing::ValuesIn(Pages),
                         [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.Name); });

TEST(CalendarPageTest, TheDecadeShowsTheYearBeforeAndAfterAndNoYearBeforeYearOne)
{
    const QLocale english(QStringLiteral("en_US"));
    EXPECT_EQ(CalendarPage::Title(Mode::Decade, QDate(2004, 5, 1), english).toStdString(), "2000-2009");
    EXPECT_EQ(CalendarPage::Title(Mode::Year, QDate(2004, 5, 1), english).toStdString(), "2004");
    // Cells count from 0 and start one year before the decade: for 2004, cell 0 is 1999 and cell
    // 11 is 2010.
    EXPECT_EQ(CalendarPage::CellText(Mode::Decade, QDate(2004, 5, 1), 0, english).toStdString(), "1999");
    EXPECT_EQ(CalendarPage::CellText(Mode::Decade, QDate(2004, 5, 1), 11, english).toStdString(), "2010");
    // The decade of year 5 starts at 0, so cell 1 would be year 0 and stays empty; cell 2 is year
    // 1.
    EXPECT_EQ(CalendarPage::CellText(Mode::Decade, QDate(5, 1, 1), 1, english).toStdString(), "");
    EXPECT_EQ(CalendarPage::CellText(Mode::Decade, QDate(5, 1, 1), 2, english).toStdString(), "1");
    // In a year page the cell index is the month less one, so 9 is October.
    EXPECT_EQ(CalendarPage::CellText(Mode::Year, QDate(2004, 5, 1), 9, english).toStdString(), "Oct");
    EXPECT_EQ(CalendarPage::CellText(Mode::Year, QDate(2004, 5, 1), 0, QLocale(QStringLiteral("de_DE"))).toStdString(), "Jan");
}

}  // namespace
}  // namespace orbalt
