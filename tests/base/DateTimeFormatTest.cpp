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
    culture.DateSeparator = ".";
    culture.TimeSeparator = ".";
    culture.DayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    culture.AbbreviatedDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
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
    const Culture& invariant = Culture::Invariant();
    EXPECT_EQ(DateTimeFormat::Format(LocalDateTime::FromFields(1, 1, 1), "dddd", invariant), "Monday");
    EXPECT_EQ(DateTimeFormat::Format(LocalDateTime::FromFields(2000, 2, 29), "dddd", invariant), "Tuesday");
    EXPECT_EQ(DateTimeFormat::Format(LocalDateTime::FromFields(1969, 7, 20), "dddd", invariant), "Sunday");
    EXPECT_EQ(DateTimeFormat::Format(LocalDateTime::FromFields(3000, 12, 31), "dddd", invariant), "Wednesday");
}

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
    const Culture dotted = Dotted();
    EXPECT_EQ(Localization::ShortDateText(value, dotted), "04.01.2024");
    EXPECT_EQ(Localization::ShortDateTimeText(value, dotted), "04.01.2024 15.04.05");
    EXPECT_EQ(Localization::LongDateText(value, dotted), "04 Jan 2024");
}

}  // namespace
}  // namespace orbalt
