#include "services/Localization/SystemCulture.h"

#include <QLocale>

namespace orbalt {

Culture SystemCulture::FromLocale(const QLocale& locale)
{
    Culture culture;
    culture.Name = locale.bcp47Name().toStdString();
    culture.DecimalSeparator = locale.decimalPoint().toStdString();
    culture.GroupSeparator = locale.groupSeparator().toStdString();
    culture.NegativeSign = locale.negativeSign().toStdString();
    culture.ShortDatePattern = locale.dateFormat(QLocale::ShortFormat).toStdString();
    for (int month = 1; month <= 12; ++month)
        culture.AbbreviatedMonthNames[month - 1] = locale.monthName(month, QLocale::ShortFormat).toStdString();
    return culture;
}

void SystemCulture::Apply() { Culture::SetCurrent(FromLocale(QLocale::system())); }

}  // namespace orbalt
