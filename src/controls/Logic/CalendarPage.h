#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace orbalt {

// What one page of the drop-down calendar shows, in a locale: a month as six whole week
// rows (the days of the neighbouring months filling the first and the last), a year as its
// twelve months, or a decade as twelve years (the one before it, its ten, the one after),
// with the page's title and the texts of its cells.
class CalendarPage {
public:
    enum class Mode { Month, Year, Decade };

    static constexpr int Columns = 7;
    static constexpr int WeekRows = 6;
    static constexpr int DaysShown = Columns * WeekRows;
    // The year and decade pages: three rows of four.
    static constexpr int CellColumns = 4;
    static constexpr int CellRows = 3;
    static constexpr int Cells = CellColumns * CellRows;

    // The day in the first column of the first week row of `month`'s page. A month that
    // starts on the first day of the week still shows the whole week before it, so every
    // page shows days of both neighbouring months.
    static QDate FirstDayShown(const QDate& month, Qt::DayOfWeek firstDayOfWeek);

    // The first year of the decade holding `year` (2000 for 2000 to 2009).
    static int DecadeStart(int year);

    // The month and year as the locale writes them ("January 2000", "Januar 2000",
    // "2000年1月"), the year alone, or the decade ("2000-2009").
    static QString Title(Mode mode, const QDate& shown, const QLocale& locale);

    // The seven weekday titles, starting with the locale's first day of the week.
    static QStringList DayTitles(const QLocale& locale);

    // The text of a cell of the year page (the month's short name) or the decade page (the
    // year; empty for a year before year 1, which has no cell to pick).
    static QString CellText(Mode mode, const QDate& shown, int cell, const QLocale& locale);
};

}  // namespace orbalt
