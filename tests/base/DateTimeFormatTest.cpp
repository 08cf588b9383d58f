/*
 * Tests writing and reading date-times by pattern, and the ready-made texts that Localization
 * builds for a culture. The same value is written with the invariant culture and with Dotted, so a
 * separator or name that ignored the culture would show. A round trip then feeds the output of
 * Format to Parse, and a table of texts that do not fit their pattern checks that Parse returns an
 * empty result for them.
 */
#include <string>

#include <gtest/gtest.h>

#include "base/Culture.h"
#include "base/DateTimeFormat.h"
#include "base/LocalDateTime.h"
#include "base/Localization.h"

namespace orbalt {
namespace {

// A culture whose separators and names differ from the invariant one in every field.
Culture Dotted()
{
    Culture culture;
    culture.ShortDatePattern = "dd.MM.yyyy";
    // Takes the place of each unquoted slash in a pattern, as TimeSeparator does for the colon:
    // "dd/MM/yyyy HH:mm:ss" comes out as "04.01.2024 15.04.05".
    culture.DateSeparator = ".";
    culture.TimeSeparator = ".";
    // The list starts with Sunday, so Thursday, 4 January 2024 takes the entry at index 4,
    // "Donnerstag".
    culture.DayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    culture.AbbreviatedDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    // Only the full name of January is replaced. The abbreviated month names keep their defaults,
    // which is why the long date expected for this culture further down reads "04 Jan 2024".
    culture.MonthNames[0] = "Januar";
    culture.AMDesignator = "午前";
    culture.PMDesignator = "午後";
    return culture;
}

struct PatternCase {
    std::string Name;
    std::string Pattern;
    std::string Invariant;
    std::string InDotted;
};

class DateTimeFormatTest : public testing::TestWithParam<PatternCase> {};

// Thursday, 4 January 2024, 15:04:05.
TEST_P(DateTimeFormatTest, WritesThePatternWithTheCulturesSeparatorsAndNames)
{
    const LocalDateTime value = LocalDateTime::FromFields(2024, 1, 4, 15, 4, 5);
    EXPECT_EQ(DateTimeFormat::Format(value, GetParam().Pattern, Culture::Invariant()), GetParam().Invariant);
    EXPECT_EQ(DateTimeFormat::Format(value, GetParam().Pattern, Dotted()), GetParam().InDotted);
}

// The quoted slash is literal text and stays a slash in both cultures, while an unquoted one
// becomes the culture's separator. A single "t" takes the first character of the designator, not
// its first byte: 午 is three bytes long in UTF-8, and cutting it would leave broken text. The
// names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Patterns, DateTimeFormatTest,
    testing::Values(PatternCase{"Separators", "dd/MM/yyyy HH:mm:ss", "04/01/2024 15:04:05", "04.01.2024 15.04.05"},
                    PatternCase{"QuotedSeparatorStays", "dd'/'MM", "04/01", "04/01"},
                    PatternCase{"FullNames", "dddd, d MMMM yyyy", "Thursday, 4 January 2024",
                                "Donnerstag, 4 Januar 2024"},
                    PatternCase{"ShortDayName", "ddd dd", "Thu 04", "Do 04"},
                    PatternCase{"TwelveHourClock", "h:mm tt", "3:04 PM", "3.04 午後"},
                    // One character of the designator, a whole one even when it takes several bytes.
                    PatternCase{"OneLetterDesignator", "h t", "3 P", "3 午"}),
    [](const testing::TestParamInfo<PatternCase>& info) { return info.param.Name; });

// Weekdays of the proleptic Gregorian calendar, from its first day on.
TEST(DateTimeFormatTest, DayNamesFollowTheCalendar)
{
    // The dates cover the first day of year 1, the leap day of 2000, a century year that has one
    // because 400 divides it, and years on both sides of it.
    const Culture& invariant = Culture::Invariant();
    EXPECT_EQ(DateTimeFormat::Format(LocalDateTime::FromFields(1, 1, 1), "dddd", invariant), "Monday");
    EXPECT_EQ(DateTimeFormat::Format(LocalDateTime::FromFields(2000, 2, 29), "dddd", invariant), "Tuesday");
    EXPECT_EQ(DateTimeFormat::Format(LocalDateTime::FromFields(1969, 7, 20), "dddd", invariant), "Sunday");
    EXPECT_EQ(DateTimeFormat::Format(LocalDateTime::FromFields(3000, 12, 31), "dddd", invariant), "Wednesday");
}

// What Format writes with the long and short patterns reads back, in the culture's names
// and separators.
TEST(DateTimeFormatTest, ParseReadsBackWhatFormatWrote)
{
    const Culture dotted = Dotted();
    for (const char* shortPattern : {"MM/dd/yyyy", "dd/MM/yyyy", "yyyy/MM/dd"}) {
        const DateFormats& formats = Localization::FormatsFor(shortPattern);
        for (const std::string& pattern : {formats.LongDateTimeFormat, formats.ShortDateTimeFormat, std::string("dd MMMM yyyy HH:mm:ss")})
            for (const Culture* culture : {&Culture::Invariant(), &dotted})
                for (const LocalDateTime& value : {LocalDateTime::FromFields(2024, 1, 4, 15, 4, 5),
                                                   LocalDateTime::FromFields(1, 12, 31), LocalDateTime::FromFields(3000, 5, 9, 23, 59, 59)}) {
                    const std::string text = DateTimeFormat::Format(value, pattern, *culture);
                    // Parse gives an optional, and an empty one never equals a value, so a text
                    // that cannot be read fails here as well as one read wrongly.
                    EXPECT_EQ(DateTimeFormat::Parse(text, pattern, *culture), value) << text << " as " << pattern;
                }
    }
}

struct UnreadCase {
    std::string Name;
    std::string Text;
    std::string Pattern;
};

class DateTimeFormatUnreadTest : public testing::TestWithParam<UnreadCase> {};

TEST_P(DateTimeFormatUnreadTest, GivesNoDateTime)
{
    EXPECT_FALSE(DateTimeFormat::Parse(GetParam().Text, GetParam().Pattern, Culture::Invariant()).has_value());
}

// Each text breaks one rule: 2024 is a leap year, yet February still ends at 29; hours stop at 23;
// "dd" wants two digits, so "3" is refused; and the whole text must be used up, so a trailing "Z"
// fails just as missing seconds do. In the last case the text matches its pattern, but a "yy" year
// is not read at all.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateTimeFormatUnreadTest,
    testing::Values(UnreadCase{"ImpossibleDay", "Feb 30, 2024 00:00:00", "MMM dd, yyyy HH:mm:ss"},
                    UnreadCase{"HourPastTheDay", "Feb 03, 2024 24:00:00", "MMM dd, yyyy HH:mm:ss"},
                    UnreadCase{"UnknownMonth", "Foo 03, 2024 10:00:00", "MMM dd, yyyy HH:mm:ss"},
                    UnreadCase{"OtherCulturesMonth", "03 März 2024", "dd MMM yyyy"},
                    UnreadCase{"OneDigitDay", "Feb 3, 2024 10:00:00", "MMM dd, yyyy HH:mm:ss"},
                    UnreadCase{"MissingSeparator", "Feb 03 2024 10:00:00", "MMM dd, yyyy HH:mm:ss"},
                    UnreadCase{"TextAfterIt", "2024 Feb 03 10:00:00Z", "yyyy MMM dd HH:mm:ss"},
                    UnreadCase{"CutShort", "2024 Feb 03 10:00", "yyyy MMM dd HH:mm:ss"},
                    UnreadCase{"Empty", "", "yyyy MMM dd"},
                    UnreadCase{"TwoDigitYearPattern", "24/02/03", "yy/MM/dd"}),
    [](const testing::TestParamInfo<UnreadCase>& info) { return info.param.Name; });

// The texts of one date-time in a culture's forms: the family its short date pattern chooses.
TEST(LocalizationTextsTest, FollowTheCulturesFamilyAndSeparators)
{
    const LocalDateTime value = LocalDateTime::FromFields(2024, 1, 4, 15, 4, 5);
    const Culture& invariant = Culture::Invariant();
    EXPECT_EQ(Localization::ShortDateText(value, invariant), "01/04/2024");
    EXPECT_EQ(Localization::ShortDateTimeText(value, invariant), "01/04/2024 15:04:05");
    EXPECT_EQ(Localization::LongDateText(value, invariant), "Jan 04, 2024");
    EXPECT_EQ(Localization::LongDateTimeText(value, invariant), "Jan 04, 2024 15:04:05");
    EXPECT_EQ(Localization::FullDateTimeText(value, invariant), "Thursday, 04 January 2024 15:04:05");
    // The short pattern "dd.MM.yyyy" puts the day first, so 4 January turns from "01/04/2024" into
    // "04.01.2024", and the long date from "Jan 04, 2024" into "04 Jan 2024".
    const Culture dotted = Dotted();
    EXPECT_EQ(Localization::ShortDateText(value, dotted), "04.01.2024");
    EXPECT_EQ(Localization::ShortDateTimeText(value, dotted), "04.01.2024 15.04.05");
    EXPECT_EQ(Localization::LongDateText(value, dotted), "04 Jan 2024");
}

}  // namespace
}  // namespace orbalt
