#include "services/Localization/SystemCulture.h"

#include <QLocale>

namespace orbalt {

namespace {

// The first separator of a pattern: the first character that is neither a letter, a space nor
// an invisible direction mark ("dd.MM.yy" gives ".", "H:mm" gives ":").
QString FirstSeparator(const QString& pattern, const QString& fallback)
{
    for (QChar c : pattern)
        if (!c.isLetter() && !c.isSpace() && c.category() != QChar::Other_Format)
            return QString(c);
    return fallback;
}

// Quotes literal text for DateTimeFormat, so no character of it is read as a field.
QString Quoted(const QString& literal)
{
    if (literal.isEmpty())
        return {};
    QString quoted = QStringLiteral("'");
    for (QChar c : literal) {
        if (c == u'\'')
            quoted += QStringLiteral("'\\''");
        else
            quoted += c;
    }
    return quoted + u'\'';
}

// Whether a Qt pattern has an AM/PM field ("AP", "ap", "A" or "a" outside quotes).
bool HasDayPeriod(const QString& qtPattern)
{
    bool quoted = false;
    for (QChar c : qtPattern) {
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && (c == u'A' || c == u'a'))
            return true;
    }
    return false;
}

}  // namespace

QString SystemCulture::PatternFromQt(const QString& qtPattern)
{
    // Qt writes hours as 24-hour unless the pattern has an AM/PM field, and its "t" is the
    // time zone, which a local date-time has none of.
    const bool twelveHour = HasDayPeriod(qtPattern);
    QString pattern;
    QString literal;
    auto flush = [&] {
        pattern += Quoted(literal);
        literal.clear();
    };
    qsizetype i = 0;
    while (i < qtPattern.size()) {
        const QChar c = qtPattern[i];
        if (c == u'\'') {
            // Quoted text; two quotes in a row, inside or outside, are one quote.
            if (i + 1 < qtPattern.size() && qtPattern[i + 1] == u'\'') {
                literal += u'\'';
                i += 2;
                continue;
            }
            for (++i; i < qtPattern.size(); ++i) {
                if (qtPattern[i] != u'\'') {
                    literal += qtPattern[i];
                } else if (i + 1 < qtPattern.size() && qtPattern[i + 1] == u'\'') {
                    literal += u'\'';
                    ++i;
                } else {
                    break;
                }
            }
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < qtPattern.size() && qtPattern[i + run] == c)
            ++run;
        const char field = c.toLatin1();
        switch (field) {
        case 'd':
        case 'M':
        case 'y':
        case 'm':
        case 's':
        case 'H':
            flush();
            pattern += QString(run, c);
            break;
        case 'h':
            flush();
            pattern += QString(run, twelveHour ? QChar(u'h') : QChar(u'H'));
            break;
        case 'z':
            flush();
            pattern += QString(run >= 3 ? 3 : 1, QChar(u'f'));
            break;
        case 'A':
        case 'a':
            flush();
            pattern += QStringLiteral("tt");
            // "AP" and "ap" are one field.
            if (i + run < qtPattern.size() && (qtPattern[i + run] == u'P' || qtPattern[i + run] == u'p'))
                ++run;
            break;
        case 't': {
            // The zone goes, with the space or the brackets around it.
            auto chopSpaces = [&] {
                while (!literal.isEmpty() && literal.back().isSpace())
                    literal.chop(1);
            };
            chopSpaces();
            if (literal.endsWith(u'(') && i + run < qtPattern.size() && qtPattern[i + run] == u')') {
                literal.chop(1);
                ++run;
                chopSpaces();
            }
            if (pattern.isEmpty() && literal.isEmpty())
                while (i + run < qtPattern.size() && qtPattern[i + run].isSpace())
                    ++run;
            break;
        }
        default:
            literal += QString(run, c);
            break;
        }
        i += run;
    }
    flush();
    return pattern.trimmed();
}

Culture SystemCulture::FromLocale(const QLocale& locale)
{
    // The C and POSIX locales name no culture of their own: they read as the invariant culture.
    if (locale.language() == QLocale::C)
        return Culture::Invariant();
    Culture culture;
    culture.Name = locale.bcp47Name().toStdString();
    culture.DecimalSeparator = locale.decimalPoint().toStdString();
    culture.GroupSeparator = locale.groupSeparator().toStdString();
    culture.NegativeSign = locale.negativeSign().toStdString();
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    culture.ShortDatePattern = shortDate.toStdString();
    culture.DateSeparator = FirstSeparator(shortDate, QStringLiteral("/")).toStdString();
    culture.TimeSeparator = FirstSeparator(locale.timeFormat(QLocale::ShortFormat), QStringLiteral(":")).toStdString();
    culture.FullDateTimePattern =
        (PatternFromQt(locale.dateFormat(QLocale::LongFormat)) + u' ' + PatternFromQt(locale.timeFormat(QLocale::LongFormat)))
            .toStdString();
    for (int month = 1; month <= 12; ++month) {
        const auto index = static_cast<std::size_t>(month - 1);
        culture.MonthNames[index] = locale.monthName(month, QLocale::LongFormat).toStdString();
        culture.AbbreviatedMonthNames[index] = locale.monthName(month, QLocale::ShortFormat).toStdString();
    }
    // Qt counts the days from Monday (1) to Sunday (7); the culture from Sunday (0).
    for (int day = 1; day <= 7; ++day) {
        const auto index = static_cast<std::size_t>(day % 7);
        culture.DayNames[index] = locale.dayName(day, QLocale::LongFormat).toStdString();
        culture.AbbreviatedDayNames[index] = locale.dayName(day, QLocale::ShortFormat).toStdString();
    }
    culture.AMDesignator = locale.amText().toStdString();
    culture.PMDesignator = locale.pmText().toStdString();
    return culture;
}

void SystemCulture::Apply() { Culture::SetCurrent(FromLocale(QLocale::system())); }

}  // namespace orbalt
