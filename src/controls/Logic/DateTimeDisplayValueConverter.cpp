#include "controls/Logic/DateTimeDisplayValueConverter.h"

#include <QDate>
#include <QDateTime>

#include "base/Culture.h"
#include "base/LocalDateTime.h"
#include "base/Localization.h"
#include "controls/Logic/DateFieldFormats.h"

namespace orbalt {

QString DateTimeDisplayValueConverter::Convert(const QVariant& value)
{
    QDate date;
    if (value.metaType().id() == QMetaType::QDate)
        date = value.toDate();
    else if (value.metaType().id() == QMetaType::QDateTime)
        date = value.toDateTime().date();
    if (!date.isValid() || date.year() < 1)
        return {};
    const LocalDateTime local = LocalDateTime::FromFields(date.year(), date.month(), date.day());
    return QString::fromStdString(Localization::LongDateText(local));
}

QVariant DateTimeDisplayValueConverter::ConvertBack(const QVariant& value)
{
    if (value.metaType().id() != QMetaType::QString)
        return {};
    const QString text = value.toString();
    const QString pattern = DateFieldFormats::CurrentShortDatePattern();
    if (auto date = DateFieldFormats::ParseShortDate(text, DateFieldFormats::ShortDateFormat(pattern)))
        return *date;
    const Culture& culture = Culture::Current();
    // The long form: the month's abbreviated name with the day and year as numbers.
    QString rest = text.trimmed();
    int month = 0;
    for (int m = 0; m < 12; ++m) {
        const QString name = QString::fromStdString(culture.AbbreviatedMonthNames[static_cast<std::size_t>(m)]);
        if (!name.isEmpty() && rest.contains(name, Qt::CaseInsensitive)) {
            month = m + 1;
            rest.replace(name, QStringLiteral(" "), Qt::CaseInsensitive);
            break;
        }
    }
    if (month == 0)
        return {};
    rest.replace(u',', u' ');
    const QStringList numbers = rest.split(u' ', Qt::SkipEmptyParts);
    if (numbers.size() != 2)
        return {};
    bool dayOk = false;
    bool yearOk = false;
    const bool yearFirst = DateFieldFormats::FamilyOf(pattern) == DateFieldFormats::Family::YearFirst;
    const int day = numbers[yearFirst ? 1 : 0].toInt(&dayOk);
    const int year = numbers[yearFirst ? 0 : 1].toInt(&yearOk);
    const QDate date(year, month, day);
    if (!dayOk || !yearOk || !date.isValid())
        return {};
    return date;
}

}  // namespace orbalt
