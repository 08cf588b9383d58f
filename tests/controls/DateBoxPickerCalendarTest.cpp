/*
 * Drives a date box's drop-down calendar with mouse and keys and checks where its cells lie, which
 * date it selects and which colours it paints. A shared fixture holds the locale, the window and
 * the box, and three test classes build on it: one runs for pairs of locale and month, one uses
 * fixed dates in en_US, and one runs for each theme. A test opens the calendar through the
 * fixture, acts on it, and then reads either the calendar or the date left in the box. A pick,
 * Escape or CloseCalendar ends that calendar, so a test that goes on opens a new one and takes its
 * new pointer.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <vector>

#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "controls/DateBoxPicker.h"
#include "controls/DropDownCalendar.h"
#include "controls/LocaleScope.h"
#include "controls/Styles/ThemeManager.h"
#include "controls/WidgetTestWindow.h"

namespace orbalt {
namespace {

using enum ThemeColor;

// The date box's real drop-down, opened as a user opens it, under the application's style
// and theme.
class CalendarFixture {
protected:
    // The locale scope is the first member, so it is in place before the window and the box are
    // built. The theme is applied before the box is made, so it starts out light whatever ran
    // before.
    explicit CalendarFixture(const char* locale) : locale_(locale)
    {
        ThemeManager::Instance().Apply(ThemeVariant::Light);
        picker_ = window_.Add(new DateBoxPicker);
    }
    // A theme test can end in the dark theme. This body runs before the members are destroyed, so
    // the switch back happens while the window still exists.
    ~CalendarFixture() { ThemeManager::Instance().Apply(ThemeVariant::Light); }

    // Opens the calendar with its button on a box holding `date`.
    DropDownCalendar* Open(const QDate& date)
    {
        // The window is shown by the first call and left alone by later ones, so a test may open
        // the calendar repeatedly. A null result means the window did not show or no calendar
        // opened; callers assert on it before using the pointer.
        if (!window_.isVisible() && !window_.Show())
            return nullptr;
        // A calendar closed before goes at the next turn of the event loop.
        test::RunPosted();
        // The date goes in before the click, so the calendar opens on that date's page.
        picker_->SetDateTime(date);
        QTest::mouseClick(picker_->CalendarButton(), Qt::LeftButton);
        test::RunPosted();
        return picker_->Calendar();
    }

    // Clicks a day of the open calendar; the box takes it and the calendar closes.
    void Click(const QDate& day)
    {
        // A failed ASSERT returns from this helper alone and the calling test runs on, so callers
        // check the outcome themselves. ASSERT also requires the function to return void.
        DropDownCalendar* calendar = picker_->Calendar();
        ASSERT_NE(calendar, nullptr);
        // An empty rectangle stands for a day that is not on the page; clicking its centre would
        // hit some unrelated spot.
        const QRect cell = calendar->DayRect(day);
        ASSERT_FALSE(cell.isEmpty()) << day.toString(Qt::ISODate).toStdString() << " is not on the page";
        QTest::mouseClick(calendar, Qt::LeftButton, {}, cell.center());
        test::RunPosted();
    }

    // Members are destroyed in reverse order, so the locale stays in force until the window has
    // gone.
    test::LocaleScope locale_;
    test::WidgetTestWindow window_;
    DateBoxPicker* picker_ = nullptr;
};

// Month has to be the first day of its month: the grid test compares it directly with the first
// cell's date.
struct MonthCase {
    const char* Locale;
    QDate Month;
};

// googletest accepts letters, digits and underscores in these names, hence the underscores in the
// date format: January 2000 in en_US gives en_US_2000_01.
std::string MonthName(const MonthCase& c)
{
    return std::string(c.Locale) + "_" + c.Month.toString(QStringLiteral("yyyy_MM")).toStdString();
}

// googletest finds this function through the namespace of MonthCase and uses it to print the
// parameter; without it the struct would be shown as raw bytes.
void PrintTo(const MonthCase& c, std::ostream* os) { *os << MonthName(c); }

class CalendarMonthTest : public CalendarFixture, public testing::TestWithParam<MonthCase> {
protected:
    // GetParam is static, so it can be called here although the fixture base is built before the
    // TestWithParam base.
    CalendarMonthTest() : CalendarFixture(GetParam().Locale) {}

    QDate LastDay() const
    {
        const QDate month = GetParam().Month;
        return QDate(month.year(), month.month(), month.daysInMonth());
    }
};

// The whole month in six week rows under the weekday titles, every cell inside the calendar
// and the calendar inside its popup on the screen; the title whole on the left, the arrows
// on the right.
TEST_P(CalendarMonthTest, TheWholeMonthShowsInSixWeekRowsUnderAWholeTitle)
{
    const QDate month = GetParam().Month;
    DropDownCalendar* calendar = Open(month);
    ASSERT_NE(calendar, nullptr);
    const QWidget* popup = calendar->window();
    ASSERT_TRUE(popup->isVisible());
    ASSERT_TRUE(popup->windowFlags().testFlag(Qt::Popup));
    // The calendar's geometry is in its parent's coordinates and is held against the popup's own
    // rectangle; the next check compares two rectangles in global coordinates.
    EXPECT_TRUE(popup->rect().contains(calendar->geometry()));
    EXPECT_TRUE(popup->screen()->availableGeometry().contains(popup->geometry()));
    EXPECT_GE(calendar->width(), 210);

    const QRect titles = calendar->DayTitlesRect();
    EXPECT_GE(titles.top(), calendar->TitleRect().bottom());
    const QDate first = calendar->FirstDayShown();
    // Both comparisons are strict, so the page shows at least one day before the month and one
    // after it. February 2015 begins on a Sunday and would fill exactly four rows of a week
    // starting on Sunday; its page must begin earlier, as on January 25, whose 42nd cell is March
    // 7.
    EXPECT_LT(first, month);
    EXPECT_GT(first.addDays(41), LastDay());
    std::set<int> rows;
    for (int cell = 0; cell < 42; ++cell) {
        const QDate day = first.addDays(cell);
        const QRect rect = calendar->DayRect(day);
        // Cells of one row share their top edge, so the number of different tops is the number of
        // rows.
        rows.insert(rect.top());
        EXPECT_GE(rect.width(), 28) << day.toString(Qt::ISODate).toStdString();
        EXPECT_GE(rect.height(), 28) << day.toString(Qt::ISODate).toStdString();
        EXPECT_TRUE(calendar->rect().contains(rect)) << day.toString(Qt::ISODate).toStdString() << " is cut";
        EXPECT_GT(rect.top(), titles.bottom()) << day.toString(Qt::ISODate).toStdString() << " covers the weekday titles";
    }
    EXPECT_EQ(rows.size(), 6u);

    const QString title = calendar->TitleText();
    EXPECT_TRUE(title.contains(QString::number(month.year()))) << title.toStdString();
    // The locale decides whether the title spells the month out or gives its number, as Japanese
    // does, so either is accepted.
    EXPECT_TRUE(title.contains(QLocale().standaloneMonthName(month.month())) || title.contains(QString::number(month.month())))
        << title.toStdString();
    // The title is measured in the calendar's font against the room it has, which finds a cut
    // title without reading pixels.
    EXPECT_LE(calendar->fontMetrics().horizontalAdvance(title), calendar->TitleTextRoom()) << title.toStdString() << " is cut";
    const QRect previous = calendar->PreviousRect();
    const QRect next = calendar->NextRect();
    EXPECT_EQ(calendar->TitleRect().left(), titles.left());
    EXPECT_LT(calendar->TitleRect().right(), previous.left());
    EXPECT_LT(previous.right(), next.left());
    // The title takes five of the seven columns and each arrow one. With arrows 30 pixels wide it
    // may measure 145 to 155, which leaves room for rounding.
    EXPECT_NEAR(calendar->TitleRect().width(), 5 * previous.width(), 5);
    picker_->CloseCalendar();
}

// The month's last days and the sixth row's last one (next month's) are picked by a click.
TEST_P(CalendarMonthTest, AClickOnTheLastRowsSetsTheDate)
{
    const QDate month = GetParam().Month;
    // A month of 31 days also has its 30th clicked. January 2000 in en_US gives January 31,
    // January 30 and, from the last cell, February 5.
    std::vector<QDate> days{LastDay()};
    if (month.daysInMonth() > 30)
        days.push_back(LastDay().addDays(-1));
    // This first opening serves to read the page's first day, which depends on the weekday the
    // locale's week starts with.
    ASSERT_NE(Open(month), nullptr);
    days.push_back(picker_->Calendar()->FirstDayShown().addDays(41));
    picker_->CloseCalendar();
    for (const QDate& day : days) {
        // Every pick closes the calendar, so it is opened anew for each day. That also sets the
        // box back to the first of the month, so each click really changes the date.
        ASSERT_NE(Open(month), nullptr);
        // The spy is made after Open, so the signal it counts comes from the click and not from
        // setting the starting date.
        QSignalSpy changed(picker_, &DateBoxPicker::DateTimeChanged);
        Click(day);
        EXPECT_EQ(picker_->Calendar(), nullptr) << "a pick closes the calendar";
        EXPECT_EQ(picker_->DateTime(), day);
        EXPECT_EQ(changed.count(), 1);
    }
}

// Several of these months need the sixth row. October 2022 begins on a Saturday and reaches it in
// en_US and de_DE alike; September 2030 begins on a Sunday, so with weeks from Monday its 30th
// falls there.
const MonthCase Months[] = {
    {"en_US", QDate(2000, 1, 1)}, {"en_US", QDate(2022, 10, 1)}, {"en_US", QDate(2015, 2, 1)},
    {"de_DE", QDate(2000, 1, 1)}, {"de_DE", QDate(2022, 10, 1)}, {"de_DE", QDate(2030, 9, 1)},
    {"ja_JP", QDate(2000, 1, 1)}, {"ja_JP", QDate(2022, 10, 1)}, {"C", QDate(2020, 3, 1)},
};

INSTANTIATE_TEST_SUITE_P(Cultures, CalendarMonthTest, testing::ValuesIn(Months),
                         [](const testing::TestParamInfo<MonthCase>& info) { return MonthName(info.param); });

class CalendarKeysTest : public CalendarFixture, public testing::Test {
protected:
    // The tests below use fixed dates that rely on a week starting on Sunday: January 2000 then
    // runs from December 26 to February 5.
    CalendarKeysTest() : CalendarFixture("en_US") {}
};

// The arrow keys move the selected day; the page turns with it and nothing scrolls: every
// day and the weekday titles stay where they were drawn.
TEST_F(CalendarKeysTest, ArrowKeysMoveTheDayAndTheGridStays)
{
    DropDownCalendar* calendar = Open(QDate(2000, 1, 17));
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(calendar->hasFocus());
    const QRect titles = calendar->DayTitlesRect();
    // February 5 is the 42nd cell of January's page, so a grid that scrolled by a row would move
    // it.
    const QRect lastCell = calendar->DayRect(QDate(2000, 2, 5));
    QTest::keyClick(calendar, Qt::Key_Down);
    QTest::keyClick(calendar, Qt::Key_Down);
    // Two steps of seven days lead from the 17th to the 31st, which is still January, so the page
    // must not turn yet.
    EXPECT_EQ(calendar->SelectedDate(), QDate(2000, 1, 31));
    EXPECT_EQ(calendar->MonthShown(), 1);
    EXPECT_EQ(calendar->DayRect(QDate(2000, 2, 5)), lastCell);
    EXPECT_EQ(calendar->DayTitlesRect(), titles);
    QTest::keyClick(calendar, Qt::Key_Right);
    EXPECT_EQ(calendar->SelectedDate(), QDate(2000, 2, 1));
    EXPECT_EQ(calendar->MonthShown(), 2) << "the page follows the day";
    EXPECT_EQ(calendar->DayTitlesRect(), titles);
    // Left goes back to January 31 and turns the page back with it, so Home finds the first of
    // January.
    QTest::keyClick(calendar, Qt::Key_Left);
    QTest::keyClick(calendar, Qt::Key_Home);
    EXPECT_EQ(calendar->SelectedDate(), QDate(2000, 1, 1));
    QTest::keyClick(calendar, Qt::Key_PageDown);
    QTest::keyClick(calendar, Qt::Key_End);
    // Page Down leads from January 1 into February, and End to the 29th, since 2000 is a leap
    // year.
    EXPECT_EQ(calendar->SelectedDate(), QDate(2000, 2, 29));
    // Up goes back a week from the 29th to the 22nd, and Return picks that day.
    QTest::keyClick(calendar, Qt::Key_Up);
    QTest::keyClick(calendar, Qt::Key_Return);
    test::RunPosted();
    EXPECT_EQ(picker_->Calendar(), nullptr);
    EXPECT_EQ(picker_->DateTime(), QDate(2000, 2, 22));
    EXPECT_TRUE(picker_->TextBox()->hasFocus());

    calendar = Open(QDate(2000, 2, 22));
    ASSERT_NE(calendar, nullptr);
    // The selection is moved off the 22nd first; otherwise an Escape that wrongly picked the day
    // would go unnoticed.
    QTest::keyClick(calendar, Qt::Key_Down);
    QTest::keyClick(calendar, Qt::Key_Escape);
    test::RunPosted();
    EXPECT_EQ(picker_->Calendar(), nullptr);
    EXPECT_EQ(picker_->DateTime(), QDate(2000, 2, 22)) << "Escape picks nothing";
}

// The title goes from the month to its year and decade; a year and then a month go back to
// a month's page, where the arrows turn the months. None of it picks a date.
TEST_F(CalendarKeysTest, TheTitleGoesToTheYearAndDecadeAndACellBack)
{
    DropDownCalendar* calendar = Open(QDate(2000, 1, 15));
    ASSERT_NE(calendar, nullptr);
    // This point is clicked in all three modes, so the title has to stay in the same place from
    // page to page.
    const QPoint title = calendar->TitleRect().center();
    QTest::mouseClick(calendar, Qt::LeftButton, {}, title);
    EXPECT_EQ(calendar->DisplayMode(), DropDownCalendar::Mode::Year);
    EXPECT_EQ(calendar->TitleText().toStdString(), "2000");
    std::set<int> rows;
    std::set<int> columns;
    for (int cell = 0; cell < 12; ++cell) {
        const QRect rect = calendar->CellRect(cell);
        EXPECT_TRUE(calendar->rect().contains(rect)) << cell;
        EXPECT_GT(rect.top(), calendar->TitleRect().bottom()) << cell;
        rows.insert(rect.top());
        columns.insert(rect.left());
    }
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(columns.size(), 4u);
    QTest::mouseClick(calendar, Qt::LeftButton, {}, title);
    EXPECT_EQ(calendar->DisplayMode(), DropDownCalendar::Mode::Decade);
    EXPECT_EQ(calendar->TitleText().toStdString(), "2000-2009");
    QTest::mouseClick(calendar, Qt::LeftButton, {}, title);
    EXPECT_EQ(calendar->DisplayMode(), DropDownCalendar::Mode::Decade) << "the decade is the largest page";

    // The decade page has twelve cells for ten years, so it reaches past its title: cell 11 of
    // 2000-2009 is 2010.
    QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->CellRect(11).center());
    EXPECT_EQ(calendar->DisplayMode(), DropDownCalendar::Mode::Year);
    EXPECT_EQ(calendar->YearShown(), 2010);
    // Cells count from 0, so cell 9 is October.
    QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->CellRect(9).center());
    EXPECT_EQ(calendar->DisplayMode(), DropDownCalendar::Mode::Month);
    EXPECT_EQ(calendar->YearShown(), 2010);
    EXPECT_EQ(calendar->MonthShown(), 10);
    QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->PreviousRect().center());
    EXPECT_EQ(calendar->MonthShown(), 9);
    QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->NextRect().center());
    QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->NextRect().center());
    EXPECT_EQ(calendar->MonthShown(), 11);
    EXPECT_EQ(picker_->Calendar(), calendar) << "turning pages keeps the calendar open";
    // After all this paging the box still holds the date it was opened with; the click on a day
    // below is what changes it.
    EXPECT_EQ(picker_->DateTime(), QDate(2000, 1, 15));
    Click(QDate(2010, 11, 30));
    EXPECT_EQ(picker_->DateTime(), QDate(2010, 11, 30));
}

// The days the ephemeris does not cover show on the first and last pages but cannot be
// picked, and the arrows go no further.
TEST_F(CalendarKeysTest, DaysBeyondTheEphemerisCannotBePicked)
{
    DropDownCalendar* calendar = Open(QDate(3499, 12, 31));
    ASSERT_NE(calendar, nullptr);
    QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->NextRect().center());
    EXPECT_EQ(calendar->MonthShown(), 12);
    // January 1, 3500 has a cell on this page, but neither the click on it nor the Right key may
    // leave December 31, 3499.
    QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->DayRect(QDate(3500, 1, 1)).center());
    QTest::keyClick(calendar, Qt::Key_Right);
    EXPECT_EQ(calendar->SelectedDate(), QDate(3499, 12, 31));
    EXPECT_EQ(picker_->Calendar(), calendar);
    picker_->CloseCalendar();

    calendar = Open(QDate(1, 1, 1));
    ASSERT_NE(calendar, nullptr);
    QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->PreviousRect().center());
    EXPECT_EQ(calendar->YearShown(), 1);
    EXPECT_EQ(calendar->MonthShown(), 1);
    // QDate has no year 0, so the day before January 1 of year 1 is December 31 of year -1.
    QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->DayRect(QDate(1, 1, 1).addDays(-1)).center());
    EXPECT_EQ(picker_->Calendar(), calendar);
    EXPECT_EQ(picker_->DateTime(), QDate(1, 1, 1));
    picker_->CloseCalendar();
}

// A box near the screen's bottom right corner opens its calendar over itself, inside the
// screen, instead of below the screen's edge.
TEST_F(CalendarKeysTest, TheCalendarShowsWholeOnTheScreenFromABoxInItsCorner)
{
    // The window is shown here because it has to be moved before the calendar opens; Open then
    // finds it visible and leaves it where it is.
    ASSERT_TRUE(window_.Show());
    const QRect screen = window_.screen()->availableGeometry();
    // Half the window's width goes past the right edge and about 20 pixels past the bottom one.
    window_.move(screen.right() - window_.width() / 2, screen.bottom() - window_.height() + 20);
    test::RunPosted();
    const QRect box(picker_->mapToGlobal(QPoint(0, 0)), picker_->size());
    // The window system may put a window elsewhere than asked. With 240 pixels or more free below
    // the box the calendar might fit there, and the test would show nothing.
    ASSERT_GT(box.bottom() + 240, screen.bottom()) << "the box is not near the bottom";
    DropDownCalendar* calendar = Open(QDate(2000, 1, 1));
    ASSERT_NE(calendar, nullptr);
    const QRect popup = calendar->window()->geometry();
    const auto text = [](const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" + std::to_string(r.height());
    };
    EXPECT_TRUE(screen.contains(popup)) << text(popup) << " on " << text(screen);
    EXPECT_LE(popup.bottom(), box.top()) << text(popup) << " is not over the box at " << text(box);
    picker_->CloseCalendar();
}

class CalendarThemeTest : public CalendarFixture, public testing::TestWithParam<ThemeVariant> {
protected:
    CalendarThemeTest() : CalendarFixture("en_US") {}

    // Expects January 2000 to be open with the 15th selected and the pointer on the 20th. The
    // expected colours are looked up for the theme passed in, not for the one currently applied.
    static void ExpectStates(DropDownCalendar* calendar, ThemeVariant theme)
    {
        const auto color = [theme](ThemeColor key) { return ThemeColorValue(key, theme).name().toStdString(); };
        const QRect hovered = calendar->DayRect(QDate(2000, 1, 20));
        const QRect selected = calendar->DayRect(QDate(2000, 1, 15));
        const QRect plain = calendar->DayRect(QDate(2000, 1, 10));
        const QRect inactive = calendar->DayRect(QDate(1999, 12, 26));
        const QImage image = calendar->grab().toImage();
        // The grabbed image is in device pixels, so the point is scaled: at a ratio of 2, point
        // 10, 20 reads pixel 20, 40. name() gives the colour as #rrggbb without its alpha.
        const auto at = [&](const QPoint& point) { return image.pixelColor(point * calendar->devicePixelRatio()).name().toStdString(); };
        EXPECT_EQ(at(QPoint(hovered.left(), hovered.center().y())), color(TextFillColorSecondary)) << "hover border";
        EXPECT_EQ(at(QPoint(selected.left() + 1, selected.center().y())), color(SystemAccentColor)) << "selected border";
        // Three pixels in from the corner lies inside the cell's edge and away from the number in
        // its middle.
        EXPECT_EQ(at(plain.topLeft() + QPoint(3, 3)), color(SubtleFillColorSecondary)) << "a day of the month";
        EXPECT_EQ(at(inactive.topLeft() + QPoint(3, 3)), color(SubtleFillColorTertiary)) << "a day of the month before";
        // right() is the last column inside the cell, so one further is the line that separates it
        // from the next day.
        EXPECT_EQ(at(QPoint(plain.right() + 1, plain.center().y())), color(ControlStrokeColorDefault)) << "between days";
        EXPECT_EQ(at(calendar->TitleRect().topLeft() + QPoint(2, 2)), color(ControlFillColorDefault)) << "the header";
    }
};

// Hover, selection and the neighbouring months' days show in the theme's colours, and a
// theme switch recolours the open calendar.
TEST_P(CalendarThemeTest, DayStatesShowInTheThemesColours)
{
    const ThemeVariant theme = GetParam();
    ThemeManager::Instance().Apply(theme);
    DropDownCalendar* calendar = Open(QDate(2000, 1, 15));
    ASSERT_NE(calendar, nullptr);
    // Qt drops a move to where the pointer already is: it comes from another day.
    QTest::mouseMove(calendar, calendar->DayRect(QDate(2000, 1, 21)).center());
    QTest::mouseMove(calendar, calendar->DayRect(QDate(2000, 1, 20)).center());
    test::RunPosted();
    ExpectStates(calendar, theme);
    // Each run covers both themes, so the switch is tested from light to dark and from dark to
    // light.
    const ThemeVariant other = theme == ThemeVariant::Light ? ThemeVariant::Dark : ThemeVariant::Light;
    ThemeManager::Instance().Apply(other);
    ASSERT_EQ(picker_->Calendar(), calendar) << "the calendar stays open through the switch";
    // The grab paints the calendar anew, so the new colours can be read without running posted
    // events first.
    ExpectStates(calendar, other);
    picker_->CloseCalendar();
}

INSTANTIATE_TEST_SUITE_P(Themes, CalendarThemeTest, testing::Values(ThemeVariant::Light, ThemeVariant::Dark),
                         [](const testing::TestParamInfo<ThemeVariant>& info) {
                             return std::string(info.param == ThemeVariant::Dark ? "Dark" : "Light");
                         });

}  // namespace
}  // namespace orbalt
