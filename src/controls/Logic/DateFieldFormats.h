#pragma once

#include <optional>

#include <QDate>
#include <QString>

namespace orbalt {

// The date formats of the date controls, from a culture's short date pattern. The formats
// themselves are the base's (Localization::FormatsFor: the pattern's first letter picks the
// year-first, day-first or month-first family); this adds what a date field needs on top:
// the culture's date separator (the pattern's first character that is not a letter) in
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
    // "yyyy MMM dd", "dd MMM yyyy" or "MMM dd, yyyy".
    static QString LongDateFormat(const QString& shortDatePattern);

    // The current culture's short date pattern.
    static QString CurrentShortDatePattern();

    // A date written with a short date format of the three families ("MM/dd/yyyy" and the like).
    static QString FormatShortDate(const QDate& date, const QString& shortDateFormat);
    // A date read with a short date format: the three numbers in the format's order, split
    // at the format's separator; day and month with one or two digits, the year with one
    // to four. Nothing for anything else or an impossible date.
    static std::optional<QDate> ParseShortDate(const QString& text, const QString& shortDateFormat);
};

}  // namespace orbalt
