#include "controls/Logic/DateFieldFormats.h"

#include <QRegularExpression>
#include <QStringList>

#include "base/Culture.h"
#include "base/Localization.h"
#include "controls/Logic/NumericText.h"
#include "ephemeris/DateBounds.h"
#include "services/ShownText.h"

namespace orbalt {

namespace {

// The base's formats of the family a pattern chooses: one table for the whole program.
const orbalt::DateFormats& BaseFormats(const QString& shortDatePattern)
{
    return Localization::FormatsFor(shortDatePattern.toStdString());
}

}  // namespace

DateFieldFormats::Family DateFieldFormats::FamilyOf(const QString& shortDatePattern)
{
    // The family is the one whose short date format the base chose: it starts with its first field.
    const std::string& format = BaseFormats(shortDatePattern).ShortDateFormat;
    if (format.starts_with('y'))
        return Family::YearFirst;
    if (format.starts_with('d'))
        return Family::DayFirst;
    return Family::MonthFirst;
}

QString DateFieldFormats::SeparatorOf(const QString& shortDatePattern)
{
    // As the culture's date separator is found: spaces and invisible direction marks are skipped.
    for (QChar c : shortDatePattern)
        if (!c.isLetter() && !c.isSpace() && c.category() != QChar::Other_Format)
            return QString(c);
    return QStringLiteral("/");
}

QString DateFieldFormats::ShortDateFormat(const QString& shortDatePattern)
{
    // The base writes '/' where the culture's date separator goes.
    return QString::fromStdString(BaseFormats(shortDatePattern).ShortDateFormat)
        .replace(QLatin1Char('/'), SeparatorOf(shortDatePattern));
}

QString DateFieldFormats::DateMask(const QString& shortDatePattern)
{
    return QString::fromStdString(BaseFormats(shortDatePattern).DateMask);
}

QString DateFieldFormats::CurrentShortDatePattern()
{
    return QString::fromStdString(Culture::Current().ShortDatePattern);
}

QString DateFieldFormats::FormatShortDate(const QDate& date, const QString& shortDateFormat)
{
    if (!date.isValid())
        return {};
    const QString s = SeparatorOf(shortDateFormat);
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

namespace {

// The year, month and day a text names in the order of a short date format, whether or not
// the calendar has that day; nothing for a text of another form.
struct DateFields {
    int Year = 0;
    int Month = 0;
    int Day = 0;
};

std::optional<DateFields> ReadFields(const QString& text, const QString& shortDateFormat)
{
    using Family = DateFieldFormats::Family;
    const QString trimmed = NumericText::Trimmed(text);
    static const QRegularExpression digitsOnly(QStringLiteral("^\\d{6}$|^\\d{8}$"));
    static const QRegularExpression number(QStringLiteral("^\\d{1,4}$"));
    const Family family = DateFieldFormats::FamilyOf(shortDateFormat);
    QStringList parts;
    if (digitsOnly.match(trimmed).hasMatch()) {
        // Digits without separators: two for day and month, the rest for the year.
        const int yearDigits = static_cast<int>(trimmed.size()) - 4;
        if (family == Family::YearFirst)
            parts = {trimmed.left(yearDigits), trimmed.mid(yearDigits, 2), trimmed.right(2)};
        else
            parts = {trimmed.left(2), trimmed.mid(2, 2), trimmed.right(yearDigits)};
    } else {
        const QString separators = QRegularExpression::escape(DateFieldFormats::SeparatorOf(shortDateFormat));
        parts = trimmed.split(QRegularExpression(QStringLiteral("(?:[\\s./-]|%1)+").arg(separators)));
    }
    if (parts.size() != 3)
        return std::nullopt;
    for (const QString& part : parts)
        if (!number.match(part).hasMatch())
            return std::nullopt;
    const int yearAt = family == Family::YearFirst ? 0 : 2;
    const int monthAt = family == Family::MonthFirst ? 0 : 1;
    const int dayAt = family == Family::YearFirst ? 2 : (family == Family::DayFirst ? 0 : 1);
    if (parts[monthAt].size() > 2 || parts[dayAt].size() > 2)
        return std::nullopt;
    const int year = Culture::Current().FullYear(parts[yearAt].toInt(), static_cast<int>(parts[yearAt].size()));
    return DateFields{year, parts[monthAt].toInt(), parts[dayAt].toInt()};
}

}  // namespace

std::optional<QDate> DateFieldFormats::ParseShortDate(const QString& text, const QString& shortDateFormat)
{
    const std::optional<DateFields> fields = ReadFields(text, shortDateFormat);
    if (!fields || fields->Year < 1)
        return std::nullopt;
    const QDate date(fields->Year, fields->Month, fields->Day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString DateFieldFormats::CalendarProblemOf(const QString& text, const QString& shortDateFormat)
{
    const std::optional<DateFields> fields = ReadFields(text, shortDateFormat);
    // A year before the first is the ephemeris's rule, not the calendar's.
    if (!fields || fields->Year < 1 || QDate(fields->Year, fields->Month, fields->Day).isValid())
        return {};
    if (fields->Month < 1 || fields->Month > 12)
        return QStringLiteral("A year has 12 months.");
    if (fields->Day < 1)
        return QStringLiteral("The days of a month count from 1.");
    // The month in the words the culture's dates are written in; February's length depends
    // on its year, which is then named.
    const QString month = QString::fromStdString(Culture::Current().MonthNames[static_cast<std::size_t>(fields->Month - 1)]);
    const int days = QDate(fields->Year, fields->Month, 1).daysInMonth();
    if (fields->Month == 2)
        return QStringLiteral("%1 %2 has %3 days.").arg(month).arg(fields->Year).arg(days);
    return QStringLiteral("%1 has %2 days.").arg(month).arg(days);
}

QDate DateFieldFormats::FirstDay()
{
    const DateTimeUTC& first = DateBounds::Min();
    return QDate(first.Year(), first.Month(), first.Day());
}

QDate DateFieldFormats::LastDay()
{
    // The range ends at the first instant of 3500: its last whole day is the one before.
    const DateTimeUTC& end = DateBounds::Max();
    return QDate(end.Year(), end.Month(), end.Day()).addDays(-1);
}

QString DateFieldFormats::ProblemOf(const QString& text, const QString& shortDateFormat, const QDate& first,
                                    const QDate& last)
{
    if (NumericText::IsBlank(text))
        return {};
    const auto date = ParseShortDate(text, shortDateFormat);
    // Typed in the form expected, but naming a day the calendar does not have.
    if (const QString calendar = CalendarProblemOf(text, shortDateFormat); !date && !calendar.isEmpty())
        return QStringLiteral("\"%1\" is not a date: %2").arg(ShownText::Bounded(NumericText::Trimmed(text)), calendar);
    if (!date) {
        const QDate example(2024, 3, 15);
        QString digits = FormatShortDate(example, shortDateFormat);
        digits.remove(SeparatorOf(shortDateFormat));
        return QStringLiteral("\"%1\" is not a date. Type it as %2, for example %3 or %4.")
            .arg(ShownText::Bounded(NumericText::Trimmed(text)), shortDateFormat, FormatShortDate(example, shortDateFormat),
                 digits);
    }
    if (*date > last)
        return QStringLiteral("%1 is past the last day the ephemeris covers, %2.")
            .arg(FormatShortDate(*date, shortDateFormat), FormatShortDate(last, shortDateFormat));
    if (*date < first)
        return QStringLiteral("%1 is before the first day the ephemeris covers, %2.")
            .arg(FormatShortDate(*date, shortDateFormat), FormatShortDate(first, shortDateFormat));
    return {};
}

}  // namespace orbalt
