/*
 * Derives date formats from a culture's short date pattern, and writes and reads dates in them.
 * Two things are taken from the pattern: its first letter sets the field order, and its first
 * non-letter is the separator. A format built here starts with its first field and carries its
 * separator, so the same two lookups work on it when a date is formatted or parsed.
 */
#include "controls/Logic/DateFormats.h"

#include <QRegularExpression>
#include <QStringList>

#include "base/Culture.h"

namespace orbalt {

DateFormats::Family DateFormats::FamilyOf(const QString& shortDatePattern)
{
    // Lower-casing makes the test ignore case; an empty pattern, like one starting with any other
    // character, counts as month first.
    const QChar first = shortDatePattern.isEmpty() ? QChar() : shortDatePattern.front().toLower();
    if (first == u'y')
        return Family::YearFirst;
    if (first == u'd')
        return Family::DayFirst;
    return Family::MonthFirst;
}

QString DateFormats::SeparatorOf(const QString& shortDatePattern)
{
    for (QChar c : shortDatePattern)
        if (!c.isLetter())
            return QString(c);
    return QStringLiteral("/");
}

QString DateFormats::ShortDateFormat(const QString& shortDatePattern)
{
    // For example, "d.M.yyyy" is day first with the separator ".", giving "dd.MM.yyyy".
    const QString s = SeparatorOf(shortDatePattern);
    switch (FamilyOf(shortDatePattern)) {
    case Family::YearFirst:
        return QStringLiteral("yyyy") + s + QStringLiteral("MM") + s + QStringLiteral("dd");
    case Family::DayFirst:
        return QStringLiteral("dd") + s + QStringLiteral("MM") + s + QStringLiteral("yyyy");
    case Family::MonthFirst:
        break;
    }
    return QStringLiteral("MM") + s + QStringLiteral("dd") + s + QStringLiteral("yyyy");
}

QString DateFormats::DateMask(const QString& shortDatePattern)
{
    // The mask keeps '/' whatever the pattern's separator is.
    return FamilyOf(shortDatePattern) == Family::YearFirst ? QStringLiteral("0000/00/00")
                                                           : QStringLiteral("00/00/0000");
}

QString DateFormats::LongDateFormat(const QString& shortDatePattern)
{
    switch (FamilyOf(shortDatePattern)) {
    case Family::YearFirst:
        return QStringLiteral("yyyy MMM dd");
    case Family::DayFirst:
        return QStringLiteral("dd MMM yyyy");
    case Family::MonthFirst:
        break;
    }
    return QStringLiteral("MMM dd, yyyy");
}

QString DateFormats::CurrentShortDatePattern()
{
    return QString::fromStdString(Culture::Current().ShortDatePattern);
}

QString DateFormats::FormatShortDate(const QDate& date, const QString& shortDateFormat)
{
    // An invalid date gives the empty text, not zeros.
    if (!date.isValid())
        return {};
    const QString s = SeparatorOf(shortDateFormat);
    // Padding keeps the fields at fixed widths: 5 March 812 in "dd/MM/yyyy" becomes "05/03/0812".
    const QString year = QStringLiteral("%1").arg(date.year(), 4, 10, QChar(u'0'));
    const QString month = QStringLiteral("%1").arg(date.month(), 2, 10, QChar(u'0'));
    const QString day = QStringLiteral("%1").arg(date.day(), 2, 10, QChar(u'0'));
    switch (FamilyOf(shortDateFormat)) {
    case Family::YearFirst:
        return year + s + month + s + day;
    case Family::DayFirst:
        return day + s + month + s + year;
    case Family::MonthFirst:
        break;
    }
    return month + s + day + s + year;
}

std::optional<QDate> DateFormats::ParseShortDate(const QString& text, const QString& shortDateFormat)
{
    // Splitting keeps empty parts, so "1//2024" still has three and is refused by the digit test
    // below, while "1/2/2024/" has four and fails here.
    const QStringList parts = text.trimmed().split(SeparatorOf(shortDateFormat));
    if (parts.size() != 3)
        return std::nullopt;
    // At most four digits also means toInt cannot overflow.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,4}$"));
    for (const QString& part : parts)
        if (!digits.match(part).hasMatch())
            return std::nullopt;
    int year = 0;
    int month = 0;
    int day = 0;
    switch (FamilyOf(shortDateFormat)) {
    case Family::YearFirst:
        year = parts[0].toInt(), month = parts[1].toInt(), day = parts[2].toInt();
        // Day and month are limited by length as well as value: "003" is refused though it reads
        // as 3.
        if (parts[1].size() > 2 || parts[2].size() > 2)
            return std::nullopt;
        break;
    case Family::DayFirst:
        day = parts[0].toInt(), month = parts[1].toInt(), year = parts[2].toInt();
        if (parts[0].size() > 2 || parts[1].size() > 2)
            return std::nullopt;
        break;
    case Family::MonthFirst:
        month = parts[0].toInt(), day = parts[1].toInt(), year = parts[2].toInt();
        if (parts[0].size() > 2 || parts[1].size() > 2)
            return std::nullopt;
        break;
    }
    // The year is taken as typed, with no century added, so "1/1/24" names year 24. QDate then
    // rejects days the calendar lacks, such as 30 February.
    const QDate date(year, month, day);
    if (year < 1 || !date.isValid())
        return std::nullopt;
    return date;
}

}  // namespace orbalt
