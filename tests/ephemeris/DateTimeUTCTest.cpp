/*
 * Checks how an instant moves between calendar fields, Julian day, text and local clock time. Most
 * tests build a DateTimeUTC one way and compare it with one built another way, which works because
 * equality covers the Julian day as well as the fields. Local times enter either with a fixed
 * offset or through a named zone, where gaps and repeated hours need a rule. The closing tests
 * hold values against the inclusive range given by DateBounds.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/Culture.h"
#include "base/Errors.h"
#include "ephemeris/DateBounds.h"
#include "ephemeris/DateTimeLST.h"
#include "ephemeris/DateTimeUTC.h"

namespace orbalt {
namespace {

using test::Local;

// Julian days count in days, so one second is about 1.157e-5; it serves as the tolerance for the
// known instants.
constexpr double OneSecond = 1.0 / 86400.0;

TEST(DateTimeUTCTest, JulianDayOfKnownInstants)
{
    // J2000.0 is JD 2451545.0 (2000-01-01 12:00 TT); in UT the same clock reading differs by
    // less than a second. 1970-01-01 00:00 UTC is JD 2440587.5.
    EXPECT_NEAR(DateTimeUTC(2000, 1, 1, 12, 0, 0.0).JulianDayNbr(), 2451545.0, OneSecond);
    EXPECT_NEAR(DateTimeUTC(1970, 1, 1, 0, 0, 0.0).JulianDayNbr(), 2440587.5, OneSecond);
    // Proleptic Gregorian calendar before 1582: 0001-01-01 is JD 1721425.5.
    EXPECT_DOUBLE_EQ(DateTimeUTC(1, 1, 1, 0, 0, 0.0).JulianDayNbr(), 1721425.5);
}

TEST(DateTimeUTCTest, FieldsAreKeptAsGiven)
{
    DateTimeUTC value(2024, 3, 5, 7, 8, 9.5);
    EXPECT_EQ(value.Year(), 2024);
    EXPECT_EQ(value.Month(), 3);
    EXPECT_EQ(value.Day(), 5);
    EXPECT_EQ(value.Hour(), 7);
    EXPECT_EQ(value.Minute(), 8);
    EXPECT_DOUBLE_EQ(value.Seconds(), 9.5);
}

TEST(DateTimeUTCTest, InvalidFieldsRaiseTheLibrarysError)
{
    // The message is part of what is checked, hence the try block. FAIL() reports the case where
    // the constructor accepts month 13.
    try {
        DateTimeUTC(2000, 13, 1, 0, 0, 0.0);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "invalid date: year = 2000, month = 13, day = 1");
    }
    EXPECT_THROW(DateTimeUTC(2023, 2, 29, 0, 0, 0.0), std::runtime_error);
}

TEST(DateTimeUTCTest, FromJulianDayKeepsTheJulianDayExactly)
{
    // Julian days begin at noon, so the .5 is midnight; 11190 s is 3 h 6 min 30 s. Half a minute
    // keeps the value far from a minute edge, so rounding in the double (steps of about 40
    // microseconds at this size) cannot tip the hour or minute.
    const double julianDay = 2460389.5 + 11190.0 / 86400.0;  // 2024-03-20 03:06:30 UT
    DateTimeUTC value(julianDay);
    EXPECT_EQ(value.JulianDayNbr(), julianDay);
    EXPECT_EQ(value.Year(), 2024);
    EXPECT_EQ(value.Month(), 3);
    EXPECT_EQ(value.Day(), 20);
    EXPECT_EQ(value.Hour(), 3);
    EXPECT_EQ(value.Minute(), 6);
}

struct TextCase {
    DateTimeUTC value;
    const char* text;
};

TEST(DateTimeUTCTest, TextFormCutsSecondsToMilliseconds)
{
    // Cutting matters most in the second row: rounding 59.9999 would give 60.000 and force a carry
    // through to the next year. Years are padded to four digits.
    const TextCase cases[] = {
        {DateTimeUTC(2024, 3, 5, 7, 8, 9.99987), "2024-03-05T07:08:09.999"},
        {DateTimeUTC(2024, 12, 31, 23, 59, 59.9999), "2024-12-31T23:59:59.999"},
        {DateTimeUTC(5, 1, 2, 0, 0, 0.0), "0005-01-02T00:00:00.000"},
        {DateBounds::Min(), "0001-01-01T00:00:00.000"},
        {DateBounds::Max(), "3500-01-01T00:00:00.000"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(c.value.ToString(), c.text);
}

// Every millisecond of a minute: the text of the parsed text is the text. The double
// nearest "01.001" lies a hair below 1.001, so a plain cut of its thousandfold would write
// "01.000".
TEST(DateTimeUTCTest, TextOfAParsedTextIsThatText)
{
    int differing = 0;
    for (int millisecond = 0; millisecond < 60000; ++millisecond) {
        char seconds[16];
        // The expected text is built from integers, 1001 giving "01.001", so no floating-point
        // rounding can creep into it.
        std::snprintf(seconds, sizeof seconds, "%02d.%03d", millisecond / 1000, millisecond % 1000);
        const std::string text = std::string("2024-03-05T07:08:") + seconds;
        const std::string written = DateTimeUTC::Parse(text).ToString();
        // The count goes up only when the texts differ, and just the first five are printed; the
        // check after the loop still sees the full number.
        if (written != text && ++differing <= 5)
            ADD_FAILURE() << text << " is written " << written;
    }
    EXPECT_EQ(differing, 0);
    // The same awkward value given as a number, without going through Parse.
    EXPECT_EQ(DateTimeUTC(2024, 3, 5, 7, 8, 1.001).ToString(), "2024-03-05T07:08:01.001");
}

TEST(DateTimeUTCTest, TextFormIgnoresTheCulture)
{
    Culture comma;
    comma.DecimalSeparator = ",";
    CultureScope scope(comma);
    // A separator taken from the culture would give "09,500", which Parse refuses, so both checks
    // below would fail.
    DateTimeUTC value(2024, 3, 5, 7, 8, 9.5);
    EXPECT_EQ(value.ToString(), "2024-03-05T07:08:09.500");
    EXPECT_EQ(DateTimeUTC::Parse(value.ToString()), value);
}

TEST(DateTimeUTCTest, ParseReadsFixedPositions)
{
    // The year starts at position 0, month at 5, day at 8, hour at 11, minute at 14, and the
    // seconds fill the six characters from 17 to 22.
    DateTimeUTC value = DateTimeUTC::Parse("2024-03-05T07:08:09.500");
    EXPECT_EQ(value, DateTimeUTC(2024, 3, 5, 7, 8, 9.5));
    // Separators are not checked; characters after the seconds are ignored.
    EXPECT_EQ(DateTimeUTC::Parse("2024/03/05 07.08.09.500"), value);
    EXPECT_EQ(DateTimeUTC::Parse("2024-03-05T07:08:09.500Z and more"), value);
    // The seconds may carry white space, one sign and an exponent.
    EXPECT_EQ(DateTimeUTC::Parse("2024-03-05T07:08:+09.50"), value);
    // A space, "9.5" and "e0" together still fill exactly six characters.
    EXPECT_EQ(DateTimeUTC::Parse("2024-03-05T07:08: 9.5e0"), value);
}

TEST(DateTimeUTCTest, ParseRoundTripsTheTextForm)
{
    // The text keeps three decimals, so 7.123456 comes back as 7.123 and the rest is lost.
    DateTimeUTC value(2023, 11, 8, 10, 59, 7.123456);
    DateTimeUTC parsed = DateTimeUTC::Parse(value.ToString());
    EXPECT_EQ(parsed.Year(), 2023);
    EXPECT_EQ(parsed.Minute(), 59);
    EXPECT_DOUBLE_EQ(parsed.Seconds(), 7.123);
}

TEST(DateTimeUTCTest, ParseRefusesBadText)
{
    // Text that ends before position 22 is a range error, whatever it holds; this one is two
    // characters short. Text that is long enough but does not read as a number is a format error.
    EXPECT_THROW(DateTimeUTC::Parse("2024-03-05T07:08:09.5"), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTimeUTC::Parse("2024-0"), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTimeUTC::Parse("20x4-03-05T07:08:09.500"), FormatError);
    EXPECT_THROW(DateTimeUTC::Parse("2024-03-05T07:08:0x.500"), FormatError);
    EXPECT_THROW(DateTimeUTC::Parse("2024-03-05T07:08:09,500"), FormatError);
    // One sign is allowed, two are not, in either order.
    EXPECT_THROW(DateTimeUTC::Parse("2024-03-05T07:08:+-0.00"), FormatError);
    EXPECT_THROW(DateTimeUTC::Parse("2024-03-05T07:08:-+0.00"), FormatError);
    // A month of 13 is a number; the library refuses it.
    EXPECT_THROW(DateTimeUTC::Parse("2024-13-05T07:08:09.500"), std::runtime_error);
}

TEST(DateTimeUTCTest, LocalStandardTimeAtAFixedOffset)
{
    // 09:30 at UTC+5:30 is 04:00 UTC.
    DateTimeUTC value(2024, 6, 1, 9, 30, 0.0, 5.5);
    EXPECT_EQ(value, DateTimeUTC(2024, 6, 1, 4, 0, 0.0));
    // Going through DateTimeLST must give the same instant as passing the offset directly.
    EXPECT_EQ(DateTimeUTC(DateTimeLST(2024, 6, 1, 9, 30, 0.0, 5.5)), value);
    EXPECT_EQ(DateTimeLST(2024, 3, 5, 7, 8, 9.5, 1.0).ToString(), "3/5/2024 7:08:09.500");
}

TEST(DateTimeUTCTest, LocalStandardTimeTextFollowsTheCulture)
{
    // Every number of the text is written in the current culture, its minus sign too.
    Culture culture;
    culture.DecimalSeparator = ",";
    culture.NegativeSign = "\u2212";
    CultureScope scope(culture);
    EXPECT_EQ(DateTimeLST(-44, 3, 15, 11, 5, 9.5, 0.0).ToString(), "3/15/\u221244 11:05:09,500");
}

struct ZoneCase {
    const char* zone;
    LocalDateTime local;
    DateTimeUTC utc;
};

TEST(DateTimeUTCTest, LocalTimeInAZoneIsResolvedLeniently)
{
    // In London the clocks change at 01:00 UTC. On 31 March 01:15 does not exist and is read as
    // 02:15 BST, which is 01:15 UTC; on 27 October it occurs twice and the BST reading gives 00:15
    // UTC.
    const ZoneCase cases[] = {
        // Ordinary winter and summer times.
        {"America/New_York", Local(2024, 1, 15, 12, 0), DateTimeUTC(2024, 1, 15, 17, 0, 0.0)},
        {"America/New_York", Local(2024, 7, 15, 12, 0), DateTimeUTC(2024, 7, 15, 16, 0, 0.0)},
        // In the spring-forward gap the time moves forward by the gap: 02:30 is read as 03:30 EDT.
        {"America/New_York", Local(2024, 3, 10, 2, 30), DateTimeUTC(2024, 3, 10, 7, 30, 0.0)},
        // In the repeated autumn hour the earlier instant (still EDT) wins.
        {"America/New_York", Local(2024, 11, 3, 1, 30), DateTimeUTC(2024, 11, 3, 5, 30, 0.0)},
        {"Europe/London", Local(2024, 3, 31, 1, 15), DateTimeUTC(2024, 3, 31, 1, 15, 0.0)},
        {"Europe/London", Local(2024, 10, 27, 1, 15), DateTimeUTC(2024, 10, 27, 0, 15, 0.0)},
        {"Asia/Kolkata", Local(2024, 6, 1, 9, 30), DateTimeUTC(2024, 6, 1, 4, 0, 0.0)},
    };
    for (const ZoneCase& c : cases)
        EXPECT_EQ(DateTimeUTC(c.local, c.zone), c.utc) << c.zone;
}

TEST(DateTimeUTCTest, LocalTimeKeepsMillisecondsOnly)
{
    // The extra ticks lie below a millisecond and must be dropped, leaving 1.25 seconds.
    LocalDateTime local(LocalDateTime::FromFields(2024, 1, 1, 0, 0, 1, 250).Time() + Ticks{1234});
    DateTimeUTC value(local, "Etc/UTC");
    EXPECT_DOUBLE_EQ(value.Seconds(), 1.25);
}

TEST(DateTimeUTCTest, ToDateTimeGivesTheZonesClockTime)
{
    DateTimeUTC value(2024, 7, 15, 16, 0, 30.25);
    LocalDateTime local = value.ToDateTime("America/New_York");
    EXPECT_EQ(local, LocalDateTime(LocalDateTime::FromFields(2024, 7, 15, 12, 0, 30, 250)));
    // This is the second 01:30 of that night, already EST. Reading the local time back would give
    // 05:30 UTC, so the conversion cannot be reversed in the repeated hour.
    EXPECT_EQ(DateTimeUTC(2024, 11, 3, 6, 30, 0.0).ToDateTime("America/New_York"), Local(2024, 11, 3, 1, 30));
}

TEST(DateTimeUTCTest, UnknownZoneIdsAreRefused)
{
    // The zone is looked up in both directions, into UTC and out of it, and each must refuse an
    // unknown id.
    EXPECT_THROW(DateTimeUTC(Local(2024, 1, 1), "Mars/Olympus_Mons"), TimeZoneNotFoundError);
    EXPECT_THROW(DateTimeUTC(2024, 1, 1, 0, 0, 0.0).ToDateTime("Nowhere"), TimeZoneNotFoundError);
}

TEST(DateTimeUTCTest, SecondsThatAreNotANumberNeverReachALocalTime)
{
    // The library takes the fields and answers with a Julian day that is not a number; the
    // local time is where such seconds are refused.
    DateTimeUTC value(2024, 1, 1, 0, 0, std::nan(""));
    EXPECT_TRUE(std::isnan(value.JulianDayNbr()));
    EXPECT_THROW(value.ToDateTime("Etc/UTC"), ArgumentError);
}

TEST(DateTimeUTCTest, EqualityComparesEveryMember)
{
    DateTimeUTC fromFields(2024, 3, 20, 3, 6, 0.0);
    // 1e-9 day is about 86 microseconds, small but still more than the spacing of doubles near
    // this Julian day, so the sum really differs.
    DateTimeUTC fromJulianDay(fromFields.JulianDayNbr() + 1e-9);
    EXPECT_NE(fromFields, fromJulianDay);  // same fields to the second, other Julian day
    EXPECT_EQ(fromFields, DateTimeUTC(2024, 3, 20, 3, 6, 0.0));
    EXPECT_EQ(std::hash<DateTimeUTC>{}(fromFields), std::hash<DateTimeUTC>{}(DateTimeUTC(2024, 3, 20, 3, 6, 0.0)));
}

TEST(DateBoundsTest, BoundsAreInclusiveAndClampGivesTheBoundItself)
{
    EXPECT_TRUE(DateBounds::IsWithinBounds(DateBounds::Min()));
    EXPECT_TRUE(DateBounds::IsWithinBounds(DateBounds::Max()));
    // One second past the upper bound is already outside.
    EXPECT_FALSE(DateBounds::IsWithinBounds(DateTimeUTC(3500, 1, 1, 0, 0, 1.0)));

    // The calendar has a year 0, so this is the day before the lower bound.
    EXPECT_EQ(DateBounds::Clamp(DateTimeUTC(0, 12, 31, 0, 0, 0.0)), DateBounds::Min());
    EXPECT_EQ(DateBounds::Clamp(DateTimeUTC(4000, 1, 1, 0, 0, 0.0)), DateBounds::Max());
    DateTimeUTC inside(2024, 1, 1, 0, 0, 0.0);
    EXPECT_EQ(DateBounds::Clamp(inside), inside);
    EXPECT_EQ(DateBounds::Clamp(DateBounds::Max()), DateBounds::Max());
}

TEST(DateBoundsTest, ThrowIfOutOfBoundsNamesTheValue)
{
    EXPECT_NO_THROW(DateBounds::ThrowIfOutOfBounds(DateBounds::Min(), "Natal Date"));
    try {
        DateBounds::ThrowIfOutOfBounds(DateTimeUTC(3600, 1, 1, 0, 0, 0.0), "Natal Date");
        FAIL();
    } catch (const ArgumentOutOfRangeError& error) {
        // The name passed in opens the message and is also kept as ParamName; the bounds appear in
        // the ToString form.
        EXPECT_STREQ(error.what(),
                     "Natal Date must be between 0001-01-01T00:00:00.000 and 3500-01-01T00:00:00.000.");
        EXPECT_EQ(error.ParamName(), "Natal Date");
    }
}

}  // namespace
}  // namespace orbalt
