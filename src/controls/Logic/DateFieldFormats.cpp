#include "controls/Logic/DateFieldFormats.h"

#include <QRegularExpression>
#include <QStringList>

#include "base/Culture.h"
#include "base/Localization.h"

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
    for (QChar c : shortDatePattern)
        if (!c.isLetter())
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

QString DateFieldFormats::LongDateFormat(const QString& shortDatePattern)
{
    return QString::fromStdString(BaseFormats(shortDatePattern).LongDateFormat);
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

std::optional<QDate> DateFieldFormats::ParseShortDate(const QString& text, const QString& shortDateFormat)
{
    const QStringList parts = text.trimmed().split(SeparatorOf(shortDateFormat));
    if (parts.size() != 3)
        return std::nullopt;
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
    const QDate date(year, month, day);
    if (year < 1 || !date.isValid())
        return std::nullopt;
    return date;
}

}  // namespace orbalt
