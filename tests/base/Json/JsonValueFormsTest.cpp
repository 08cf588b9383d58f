/*
 * Tests the text forms of dates, time spans and GUIDs, each through a Format and a Parse. The
 * forms are exact: Parse gives an empty result for a text that does not fit, and the tables list
 * near misses beside the accepted shapes. Dates and time spans share a tick of 100 nanoseconds but
 * treat fractions differently. Only the date test also goes through a JsonReader, where the text
 * is a quoted JSON string.
 */
#include <gtest/gtest.h>

#include "base/Json/JsonDateTime.h"
#include "base/Json/JsonError.h"
#include "base/Json/JsonGuid.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonTimeSpan.h"

namespace orbalt {
namespace {

// Builds the expected value from whole seconds plus ticks, ten million to the second, so 5'000'000
// ticks are half a second.
LocalDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, std::int64_t ticks = 0)
{
    return LocalDateTime(LocalDateTime::FromFields(year, month, day, hour, minute, second).Time() + Ticks(ticks));
}

TEST(JsonDateTime, WritesTheFractionOnlyWhenThereIsOne)
{
    EXPECT_EQ(JsonDateTime::Format(At(2000, 1, 1)), "2000-01-01T00:00:00");
    EXPECT_EQ(JsonDateTime::Format(At(2000, 1, 1, 6, 30, 0, 5'000'000)), "2000-01-01T06:30:00.5");
    // The year is filled to four digits, and the fraction has up to seven, without trailing zeros:
    // half a second is .5, one tick .0000001.
    EXPECT_EQ(JsonDateTime::Format(At(675, 12, 31, 23, 59, 59, 9'999'999)), "0675-12-31T23:59:59.9999999");
    EXPECT_EQ(JsonDateTime::Format(At(2024, 2, 29, 0, 0, 1, 1)), "2024-02-29T00:00:01.0000001");
    EXPECT_EQ(JsonDateTime::Format(JsonDateTime::Zero()), "0001-01-01T00:00:00");
}

TEST(JsonDateTime, ReadsTheIsoForms)
{
    struct Case {
        const char* text;
        LocalDateTime value;
    };
    // Left-out parts count as zero. Digits past the seventh are cut and not rounded: .123456789
    // gives 1'234'567 ticks, where rounding would give 1'234'568.
    for (const Case& c : {Case{"2000-01-01", At(2000, 1, 1)}, Case{"2000-01-01T06:30", At(2000, 1, 1, 6, 30)},
                          Case{"2000-01-01T06:30:15", At(2000, 1, 1, 6, 30, 15)},
                          Case{"2000-01-01T06:30:15.25", At(2000, 1, 1, 6, 30, 15, 2'500'000)},
                          Case{"2000-01-01T06:30:15.123456789", At(2000, 1, 1, 6, 30, 15, 1'234'567)}}) {
        auto parsed = JsonDateTime::Parse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->Value, c.value) << c.text;
        EXPECT_EQ(parsed->Mark.Designator, ZoneMark::Kind::None);
    }
}

TEST(JsonDateTime, RefusesMalformedDatesAndTimes)
{
    // Hours alone are not a time, an hour of 24 is not midnight, and the day must exist: 2000 was
    // a leap year, yet February ended on the 29th.
    for (const char* text : {"", "2000-1-01", "2000-02-30", "2000-13-01", "2000-01-01T24:00:00", "2000-01-01T10:60",
                             "2000-01-01T10:00:60", "2000-01-01 10:00:00", "2000-01-01T10", "2000-01-01T10:00:00.",
                             "0000-01-01", "2000-01-01T10:00:00+1", "2000-01-01T10:00:00X", "20000-01-01"})
        EXPECT_FALSE(JsonDateTime::Parse(text)) << text;
}

TEST(JsonDateTime, KeepsTheClockDigitsOfATextWithAZone)
{
    auto utc = JsonDateTime::Parse("2000-01-01T10:00:00Z");
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->Mark.Designator, ZoneMark::Kind::Utc);
    auto offset = JsonDateTime::Parse("2000-01-01T10:00:00-05:30");
    ASSERT_TRUE(offset);
    // The sign covers hours and minutes together: -(5 * 60 + 30) = -330. The offset is only
    // reported, and the value keeps 10:00.
    EXPECT_EQ(offset->Mark.OffsetMinutes, -330);
    EXPECT_EQ(offset->Value, At(2000, 1, 1, 10));

    // Read drops the zone altogether, so four texts that name different instants give one clock
    // time.
    for (const char* text : {R"("2000-01-01T10:00:00Z")", R"("2000-01-01T10:00:00+02:00")",
                             R"("2000-01-01T10:00:00-11:30")", R"("2000-01-01T10:00:00")"}) {
        JsonReader reader(text);
        EXPECT_EQ(JsonDateTime::Read(reader), At(2000, 1, 1, 10)) << text;
    }
}

TEST(JsonTimeSpan, WritesDaysAndFractionOnlyWhenPresent)
{
    using namespace std::chrono;
    EXPECT_EQ(JsonTimeSpan::Format(Ticks(0)), "00:00:00");
    EXPECT_EQ(JsonTimeSpan::Format(hours(14) + minutes(30)), "14:30:00");
    EXPECT_EQ(JsonTimeSpan::Format(hours(26) + minutes(3) + seconds(4)), "1.02:03:04");
    // Unlike a date, a time span writes its fraction with all seven digits.
    EXPECT_EQ(JsonTimeSpan::Format(Ticks(seconds(1)) + Ticks(5'000'000)), "00:00:01.5000000");
    EXPECT_EQ(JsonTimeSpan::Format(-Ticks(minutes(90))), "-01:30:00");
    // The largest tick count is 922337203685.4775807 seconds, which is 10675199 days and 10085
    // seconds, or 02:48:05.
    EXPECT_EQ(JsonTimeSpan::Format(Ticks(INT64_MAX)), "10675199.02:48:05.4775807");
}

TEST(JsonTimeSpan, ReadsTheConstantFormAndItsShorterShapes)
{
    using namespace std::chrono;
    struct Case {
        const char* text;
        Ticks value;
    };
    // A lone number means days, so "3" is 72 hours. Before a colon form, the part up to the point
    // is days: "1.02:03" is 24 + 2 hours and 3 minutes.
    for (const Case& c : {Case{"14:30:00", hours(14) + minutes(30)}, Case{"14:30", hours(14) + minutes(30)},
                          Case{"1.02:03:04", hours(26) + minutes(3) + seconds(4)}, Case{"3", hours(72)},
                          Case{"1.02:03", hours(26) + minutes(3)}, Case{"00:00:01.5", Ticks(15'000'000)},
                          Case{"-01:30:00", -Ticks(minutes(90))},
                          Case{"1.00:00:00.0000001", Ticks(hours(24)) + Ticks(1)}}) {
        auto parsed = JsonTimeSpan::Parse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.value) << c.text;
    }
    // "24:00:00" must be written with a day, and "1.2" has a day but no minutes. An eighth
    // fraction digit is refused here, where a date would cut it.
    for (const char* text : {"", "24:00:00", "10:60:00", "10:00:60", "1:2:3:4", "00:00:00.12345678", " 10:00",
                             "10:00:", "+10:00", "1.2", "10:00:00Z", "-"})
        EXPECT_FALSE(JsonTimeSpan::Parse(text)) << text;
}

TEST(JsonGuid, WritesLowerCaseAndReadsEitherCase)
{
    JsonGuid::Bytes bytes = {0x0F, 0x8F, 0xAD, 0x5B, 0xD9, 0xCB, 0x46, 0x9F, 0xA1, 0x65, 0x70, 0x86, 0x7C, 0x16, 0x00, 0xAB};
    // The bytes appear in the text in their stored order; no group is reversed.
    EXPECT_EQ(JsonGuid::Format(bytes), "0f8fad5b-d9cb-469f-a165-70867c1600ab");
    EXPECT_EQ(JsonGuid::Parse("0F8FAD5B-D9CB-469F-A165-70867C1600AB"), bytes);
    EXPECT_EQ(JsonGuid::Parse("0f8fad5b-d9cb-469f-a165-70867c1600ab"), bytes);
    // Braces, missing or replaced hyphens, a missing digit and the letter g are refused, so only
    // the hyphenated form of 36 characters is accepted.
    for (const char* text : {"{0f8fad5b-d9cb-469f-a165-70867c1600ab}", "0f8fad5bd9cb469fa16570867c1600ab",
                             "0f8fad5b-d9cb-469f-a165-70867c1600a", "0f8fad5b-d9cb-469f-a165-70867c1600ag",
                             "0f8fad5b_d9cb-469f-a165-70867c1600ab", ""})
        EXPECT_FALSE(JsonGuid::Parse(text)) << text;
}

}  // namespace
}  // namespace orbalt
