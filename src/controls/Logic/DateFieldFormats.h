#pragma once

#include <optional>

#include <QDate>
#include <QString>

namespace orbalt {

// The date formats of the date controls, from a culture's short date pattern. The formats
// themselves are the base's (Localization::FormatsFor: the pattern's first letter picks the
// year-first, day-first or month-first family); this adds what a date field needs on top:
// the culture's date separator (the pattern's first character that is not a letter or space) in
// place of the base's '/', and reading and writing a date in such a format.
class DateFieldFormats {
public:
    enum class Family { YearFirst, DayFirst, MonthFirst };

    static Family FamilyOf(const QString& shortDatePattern);
    static QString SeparatorOf(const QString& shortDatePattern);

    // "yyyy/MM/dd", "dd/MM/yyyy" or "MM/dd/yyyy" with the culture's separator.
    static QString ShortDateFormat(const QString& shortDatePattern);
    // The cell editor mask: "0000/00/00" for the year-first family, "00/00/0000" otherwise
    // ('/' stands for the culture's separator).
    static QString DateMask(const QString& shortDatePattern);

    // The current culture's short date pattern.
    static QString CurrentShortDatePattern();

    // A date written with a short date format of the three families ("MM/dd/yyyy" and the like).
    static QString FormatShortDate(const QDate& date, const QString& shortDateFormat);
    // A date as people type it, read in the order of a short date format: three numbers
    // split at the format's separator or any of / . - and spaces ("1.1.2024", "01 01 2024"),
    // or the digits alone ("01012024", "010124"); day and month with one or two digits, the
    // year with one to four, a year of one or two digits in the culture's two-digit-year
    // window ("1/1/24" is 2024). Nothing for anything else or an impossible date.
    static std::optional<QDate> ParseShortDate(const QString& text, const QString& shortDateFormat);

    // The calendar's rule a text typed in the form of a date breaks ("April has 30 days.",
    // "February 2027 has 28 days.", the month named as the culture writes it); empty for a
    // date the calendar has and for a text of another form.
    static QString CalendarProblemOf(const QString& text, const QString& shortDateFormat);

    // The first and the last day the ephemeris covers (0001-01-01 and 3499-12-31).
    static QDate FirstDay();
    static QDate LastDay();

    // Why a text is not a date of [first, last] with the form expected, for the box's
    // error state; empty for such a date and for the empty text.
    static QString ProblemOf(const QString& text, const QString& shortDateFormat, const QDate& first = FirstDay(),
                             const QDate& last = LastDay());
};

}  // namespace orbalt
