#include <gtest/gtest.h>

#include <QLocale>

#include "base/Localization.h"
#include "services/Localization/SystemCulture.h"

namespace orbalt {
namespace {

TEST(SystemCultureTest, AGermanLocaleGivesADecimalCommaAndDayFirstDates)
{
    Culture culture = SystemCulture::FromLocale(QLocale(QLocale::German, QLocale::Germany));

    EXPECT_EQ(culture.DecimalSeparator, ",");
    EXPECT_EQ(culture.GroupSeparator, ".");
    EXPECT_EQ(Localization::FormatsFor(culture.ShortDatePattern).ShortDateFormat, "dd/MM/yyyy");
}

TEST(SystemCultureTest, AnAmericanLocaleGivesMonthFirstDatesAndEnglishMonths)
{
    Culture culture = SystemCulture::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates));

    EXPECT_EQ(culture.DecimalSeparator, ".");
    EXPECT_EQ(Localization::FormatsFor(culture.ShortDatePattern).LongDateTimeFormat, "MMM dd, yyyy HH:mm:ss");
    EXPECT_EQ(culture.AbbreviatedMonthNames[0], "Jan");
    EXPECT_EQ(culture.AbbreviatedMonthNames[11], "Dec");
}

TEST(SystemCultureTest, ASwedishLocaleGivesYearFirstDates)
{
    Culture culture = SystemCulture::FromLocale(QLocale(QLocale::Swedish, QLocale::Sweden));

    EXPECT_EQ(Localization::FormatsFor(culture.ShortDatePattern).DateMask, "0000/00/00");
}

}  // namespace
}  // namespace orbalt
