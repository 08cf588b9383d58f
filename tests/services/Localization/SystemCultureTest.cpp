/*
 * Builds a Culture from given Qt locales and checks its separators, patterns and month names, then
 * checks how Qt date patterns are rewritten. Several tests pass the culture's short date pattern
 * on to Localization::FormatsFor, so they check the field order the program works with and not
 * Qt's own pattern. Of the two parameterized tests, one takes Qt's output for the same date and
 * time as the expected text, and the other compares two rewritten patterns with each other. The
 * locales are named in the tests, so the language set on the machine does not choose them.
 */
#include <string>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>

#include "base/DateTimeFormat.h"
#include "base/LocalDateTime.h"
#include "base/Localization.h"
#include "services/Localization/SystemCulture.h"

namespace orbalt {
namespace {

TEST(SystemCultureTest, AGermanLocaleGivesADecimalCommaAndDayFirstDates)
{
    Culture culture = SystemCulture::FromLocale(QLocale(QLocale::German, QLocale::Germany));

    EXPECT_EQ(culture.DecimalSeparator, ",");
    EXPECT_EQ(culture.GroupSeparator, ".");
    // The format has slashes although the German date separator is a full stop: what the locale
    // decides here is the order of the fields.
    EXPECT_EQ(Localization::FormatsFor(culture.ShortDatePattern).ShortDateFormat, "dd/MM/yyyy");
}

TEST(SystemCultureTest, AnAmericanLocaleGivesMonthFirstDatesAndEnglishMonths)
{
    Culture culture = SystemCulture::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates));

    EXPECT_EQ(culture.DecimalSeparator, ".");
    EXPECT_EQ(Localization::FormatsFor(culture.ShortDatePattern).LongDateTimeFormat, "MMM dd, yyyy HH:mm:ss");
    EXPECT_EQ(culture.AbbreviatedMonthNames[0], "Jan");
    // The month names are counted from 0, so 11 is December.
    EXPECT_EQ(culture.AbbreviatedMonthNames[11], "Dec");
}

TEST(SystemCultureTest, ASwedishLocaleGivesYearFirstDates)
{
    Culture culture = SystemCulture::FromLocale(QLocale(QLocale::Swedish, QLocale::Sweden));

    // The group of four digits in front shows that the year comes first; the mask alone cannot
    // tell the month from the day.
    EXPECT_EQ(Localization::FormatsFor(culture.ShortDatePattern).DateMask, "0000/00/00");
}

// Without LANG the system locale is C (or POSIX): dates read as the invariant culture writes
// them, month first with slashes, in the date boxes and in every copy alike.
TEST(SystemCultureTest, TheCLocaleIsTheInvariantCulture)
{
    const Culture culture = SystemCulture::FromLocale(QLocale::c());
    const Culture& invariant = Culture::Invariant();
    // The short date pattern and the decimal separator are compared with literals, so a change to
    // the invariant culture cannot hide a difference in them. The other members only have to agree
    // with Culture::Invariant().
    EXPECT_EQ(culture.ShortDatePattern, "MM/dd/yyyy");
    EXPECT_EQ(culture.DateSeparator, invariant.DateSeparator);
    EXPECT_EQ(culture.FullDateTimePattern, invariant.FullDateTimePattern);
    EXPECT_EQ(culture.DecimalSeparator, ".");
    EXPECT_EQ(culture.MonthNames, invariant.MonthNames);
}

TEST(SystemCultureTest, SeparatorsComeFromTheShortPatterns)
{
    // A German short date is written like 04.01.24 and a Japanese one like 2024/01/04, so the two
    // locales must give different date separators from the same code.
    const Culture german = SystemCulture::FromLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(german.DateSeparator, ".");
    EXPECT_EQ(german.TimeSeparator, ":");
    const Culture japanese = SystemCulture::FromLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    EXPECT_EQ(japanese.DateSeparator, "/");
    EXPECT_EQ(japanese.TimeSeparator, ":");
}

// A Qt pattern rewritten for DateTimeFormat writes what Qt itself writes with it, names,
// quoted text and 12- or 24-hour clock included.
struct QtPatternCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    std::string Name;
    const char* Locale;
    const char* Pattern;
};

class QtPatternTest : public testing::TestWithParam<QtPatternCase> {};

TEST_P(QtPatternTest, WritesWhatQtWrites)
{
    const QLocale locale(QString::fromLatin1(GetParam().Locale));
    // Read as UTF-8, unlike the plain ASCII locale name, because some patterns hold Japanese or
    // Korean characters.
    const QString qtPattern = QString::fromUtf8(GetParam().Pattern);
    const Culture culture = SystemCulture::FromLocale(locale);
    // Both hours are 3 on a twelve-hour clock, so the pair shows a wrong clock or day period: h:mm
    // must give 3:04 and 15:04. The one-digit month, day, minute and second show a wrong or
    // missing leading zero.
    for (const int hour : {3, 15}) {
        const QDateTime value(QDate(2024, 1, 4), QTime(hour, 4, 5));
        const LocalDateTime local = LocalDateTime::FromFields(2024, 1, 4, hour, 4, 5);
        // The culture and the expected text come from the same locale, so month names, day names
        // and day periods must match as well as the digits.
        EXPECT_EQ(DateTimeFormat::Format(local, SystemCulture::PatternFromQt(qtPattern).toStdString(), culture),
                  locale.toString(value, qtPattern).toStdString());
    }
}

// In a Qt pattern, h counts to twelve only if the pattern also has a day period, so h:mm and
// h:mm:ss AP differ at hour 15. Two apostrophes inside quoted text stand for one: the last pattern
// gives "03 o'clock Thu" for the first hour.
INSTANTIATE_TEST_SUITE_P(
    Patterns, QtPatternTest,
    testing::Values(QtPatternCase{"AmericanLongDate", "en_US", "dddd, MMMM d, yyyy"},
                    QtPatternCase{"AmericanTwelveHourClock", "en_US", "h:mm:ss AP"},
                    QtPatternCase{"GermanLongDate", "de_DE", "dddd, d. MMMM yyyy"},
                    QtPatternCase{"GermanShortDate", "de_DE", "dd.MM.yy"},
                    QtPatternCase{"HourWithoutDayPeriodIsTwentyFourHour", "de_DE", "h:mm"},
                    QtPatternCase{"JapaneseLongDate", "ja_JP", "yyyy年M月d日dddd"},
                    QtPatternCase{"JapaneseLongTime", "ja_JP", "H時mm分ss秒"},
                    QtPatternCase{"KoreanDayPeriodFirst", "ko_KR", "AP h시 m분 s초"},
                    QtPatternCase{"QuotedText", "es_ES", "d 'de' MMMM 'de' yyyy"},
                    QtPatternCase{"QuotedApostrophe", "en_US", "hh 'o''clock' ddd"}),
    [](const testing::TestParamInfo<QtPatternCase>& info) { return info.param.Name; });

// A local date-time has no zone: the zone field and the space or brackets around it go.
struct ZoneCase {
    std::string Name;
    const char* WithZone;
    const char* WithoutZone;
};

class QtZoneTest : public testing::TestWithParam<ZoneCase> {};

TEST_P(QtZoneTest, TheZoneIsLeftOut)
{
    // Both sides are rewritten, so the test need not know the resulting pattern; a space or
    // bracket left behind on one side makes them differ.
    EXPECT_EQ(SystemCulture::PatternFromQt(QString::fromUtf8(GetParam().WithZone)),
              SystemCulture::PatternFromQt(QString::fromUtf8(GetParam().WithoutZone)));
}

// In the last case only the t and the space before it go, and the day period stays.
INSTANTIATE_TEST_SUITE_P(Zones, QtZoneTest,
                         testing::Values(ZoneCase{"After", "HH:mm:ss t", "HH:mm:ss"},
                                         ZoneCase{"Before", "t HH:mm:ss", "HH:mm:ss"},
                                         ZoneCase{"InBrackets", "H:mm:ss (t)", "H:mm:ss"},
                                         ZoneCase{"AfterTheDayPeriod", "h:mm:ss AP t", "h:mm:ss AP"}),
                         [](const testing::TestParamInfo<ZoneCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace orbalt
