/*
 * Turns a variant holding exactly a QDate or QDateTime into long date text, dropping any time of
 * day.
 */
#include "controls/Logic/DateTimeDisplayValueConverter.h"

#include <QDate>
#include <QDateTime>

#include "base/LocalDateTime.h"
#include "base/Localization.h"

namespace orbalt {

QString DateTimeDisplayValueConverter::Convert(const QVariant& value)
{
    QDate date;
    if (value.metaType().id() == QMetaType::QDate)
        date = value.toDate();
    else if (value.metaType().id() == QMetaType::QDateTime)
        date = value.toDateTime().date();
    // A value of another type left the date null and stops here; a year below 1 is turned away as
    // well.
    if (!date.isValid() || date.year() < 1)
        return {};
    const LocalDateTime local = LocalDateTime::FromFields(date.year(), date.month(), date.day());
    return QString::fromStdString(Localization::LongDateText(local));
}

}  // namespace orbalt
