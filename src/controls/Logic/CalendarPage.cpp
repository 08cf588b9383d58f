#include "controls/Logic/CalendarPage.h"

#include <vector>

namespace orbalt {
namespace {

// A piece of a date format: a run of one field letter (day, month, year) or literal text,
// quoted parts included.
struct FormatPiece {
    QString Text;
    QChar Field;  // 'd', 'M', 'y'; null for literal text
};

bool IsDateField(QChar c)
{
    return c == u'd' || c == u'M' || c == u'y';
}

std::vector<FormatPiece> PiecesOf(const QString& format)
{
    std::vector<FormatPiece> pieces;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        qsizetype end = i;
        if (IsDateField(c)) {
            while (end < format.size() && format.at(end) == c)
                ++end;
            pieces.push_back({format.mid(i, end - i), c});
        } else {
            bool quoted = false;
            while (end < format.size() && (quoted || !IsDateField(format.at(end)))) {
                if (format.at(end) == u'\'')
                    quoted = !quoted;
                ++end;
            }
            pieces.push_back({format.mid(i, end - i), QChar()});
        }
        i = end;
    }
    return pieces;
}

QString Quoted(QString text)
{
    return u'\'' + text.replace(u'\'', QStringLiteral("''")) + u'\'';
}

// The locale's long date format without the weekday and the day, with what stands between
// them and the next field: "dddd, MMMM d, yyyy" gives "MMMM yyyy", "dddd, d. MMMM yyyy"
// "MMMM yyyy", "yyyy年M月d日dddd" "yyyy年M月", "dddd, d 'de' MMMM 'de' yyyy" "MMMM 'de' yyyy".
// A named month is written in its stand-alone form, as a title names it.
QString MonthTitleFormat(const QDate& month, const QLocale& locale)
{
    QString format;
    bool dropping = false;
    bool hasMonth = false;
    for (const FormatPiece& piece : PiecesOf(locale.dateFormat(QLocale::LongFormat))) {
        if (piece.Field == u'd') {
            dropping = true;
        } else if (piece.Field == u'M') {
            dropping = false;
            hasMonth = true;
            if (piece.Text.size() >= 3) {
                const auto form = piece.Text.size() == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
                format += Quoted(locale.standaloneMonthName(month.month(), form));
            } else {
                format += u'M';
            }
        } else if (piece.Field == u'y') {
            dropping = false;
            format += QStringLiteral("yyyy");
        } else if (!dropping) {
            format += piece.Text;
        }
    }
    if (!hasMonth)
        return Quoted(locale.standaloneMonthName(month.month(), QLocale::LongFormat)) + QStringLiteral(" yyyy");
    return format;
}

}  // namespace

QDate CalendarPage::FirstDayShown(const QDate& month, Qt::DayOfWeek firstDayOfWeek)
{
    const QDate first(month.year(), month.month(), 1);
    int before = (first.dayOfWeek() - static_cast<int>(firstDayOfWeek) + Columns) % Columns;
    if (before == 0)
        before = Columns;
    return first.addDays(-before);
}

int CalendarPage::DecadeStart(int year)
{
    return year - year % 10;
}

QString CalendarPage::Title(Mode mode, const QDate& shown, const QLocale& locale)
{
    switch (mode) {
    case Mode::Month: {
        QString title = locale.toString(QDate(shown.year(), shown.month(), 1), MonthTitleFormat(shown, locale)).trimmed();
        while (title.endsWith(u','))
            title = title.chopped(1).trimmed();
        return title;
    }
    case Mode::Year:
        return QString::number(shown.year());
    case Mode::Decade:
        break;
    }
    const int start = DecadeStart(shown.year());
    return QStringLiteral("%1-%2").arg(start).arg(start + 9);
}

QStringList CalendarPage::DayTitles(const QLocale& locale)
{
    QStringList titles;
    const int first = static_cast<int>(locale.firstDayOfWeek());
    for (int column = 0; column < Columns; ++column)
        titles.append(locale.standaloneDayName((first - 1 + column) % Columns + 1, QLocale::ShortFormat));
    return titles;
}

QString CalendarPage::CellText(Mode mode, const QDate& shown, int cell, const QLocale& locale)
{
    if (mode == Mode::Year)
        return locale.standaloneMonthName(cell + 1, QLocale::ShortFormat);
    const int year = DecadeStart(shown.year()) - 1 + cell;
    return year < 1 ? QString() : QString::number(year);
}

}  // namespace orbalt
