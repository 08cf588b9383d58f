/*
 * Checks what LunarPhaseEventFactory produces: column headers and kinds, the cells of a row, the
 * closing sentence and the phase names used in both. The parameterized suites pair inputs with
 * expected text, call the factory inside the test body and compare strings exactly, so a change in
 * rounding, spacing or wording shows up as a failure. The two position constants and FullMoon feed
 * several suites, and altering them alters expected text in more than one place. The last tests
 * vary the culture and the time zone while the astronomical input stays the same.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FactoryTestSupport.h"
#include "ParamNames.h"
#include "TestSupport.h"
#include "base/Culture.h"
#include "base/NumberFormat.h"
#include "events/factories/LunarPhaseEventFactory.h"

namespace orbalt {
namespace {

using namespace test;
using Plane = ReferencePlane;

// The hour matters to the time zone test: 07:00 UTC on this date is 03:00 in New York, where
// daylight time (UTC-4) is already in force.
DateTimeUTC When() { return DateTimeUTC(2024, 3, 25, 7, 0, 0); }

// 5.2003 is 5 degrees 12.018 minutes into Aries; 185.2503 is 5 degrees 15.018 minutes into Libra.
const BodyPosition moonInAries = Position(5.2003, -4.9876549, 0.0024, 13.176543);
// The Sun is given a backward speed on purpose: its sign position still shows no letter.
const BodyPosition sunInLibra = Position(185.2503, 0.00012345, 1.0012345, -0.9856);

// The event is built under whatever culture is in force at the call, so the culture test can reuse
// this helper and expect the same cells as the first row case.
Event FullMoon(Plane plane, const std::string& moonType, const std::string& moonName)
{
    // The cycle angle, 180.0, stands between the two positions. After the Sun come the illuminated
    // fraction, the apparent diameter and the magnitude; the row shows them as 100.0, 0.51 and
    // -12.74.
    return LunarPhaseEventFactory(plane).BuildEvent(When(), "Etc/UTC", EventType::LunarPhase, moonInAries, 180.0,
                                                    sunInLibra, 0.99996, 0.5123, -12.7351, moonType, moonName);
}

// Headers and kinds are matched by position, so adding or moving a column means editing the header
// lists and the kind list together.
TEST(LunarPhaseColumnsTest, HeadersAndKindsOnBothPlanes)
{
    LunarPhaseEventFactory ecliptic(Plane::Ecliptic);
    EXPECT_EQ(Headers(ecliptic),
              (std::vector<std::string>{"Moon Longitude", "Moon Sign", "Moon Latitude", "Moon Distance", "Moon Speed",
                                        "Cycle Angle", "Phase", "Separation", "Sun Longitude", "Sun Sign",
                                        "Sun Latitude", "Sun Distance", "Sun Speed", "Illum %", "Apparent Diameter",
                                        "Apparent Magnitude", "Moon Type", "Moon Name", "Event Interval"}));
    // The kinds line up with the 19 headers above. The five Moon columns and the five Sun columns
    // both read 2, 15, 12, 5, 3; the cycle angle and the separation share kind 1, and the three
    // figures after the Sun share kind 14.
    EXPECT_EQ(Kinds(ecliptic), (std::vector<int>{2, 15, 12, 5, 3, 1, 11, 1, 2, 15, 12, 5, 3, 14, 14, 14, 17, 17, 16}));

    // Four headers differ from the ecliptic list: longitude becomes right ascension and latitude
    // becomes declination, for the Moon and for the Sun. The sign columns keep their headers.
    EXPECT_EQ(Headers(LunarPhaseEventFactory(Plane::Equatorial)),
              (std::vector<std::string>{"Moon Right Asc", "Moon Sign", "Moon Declination", "Moon Distance",
                                        "Moon Speed", "Cycle Angle", "Phase", "Separation", "Sun Right Asc",
                                        "Sun Sign", "Sun Declination", "Sun Distance", "Sun Speed", "Illum %",
                                        "Apparent Diameter", "Apparent Magnitude", "Moon Type", "Moon Name",
                                        "Event Interval"}));
}

class LunarPhaseRowTest : public testing::TestWithParam<RowCase> {};

// Build is called here, so the factory runs when the case runs and not while the suite is being
// registered. The expected cells stop at Moon Name, 18 for 19 headers.
TEST_P(LunarPhaseRowTest, WritesEveryValueButTheIntervalAndTheSentence)
{
    const RowCase& c = GetParam();
    ExpectRow(c.Build(), c);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LunarPhaseRowTest,
    testing::Values(
        // The illuminated fraction 0.99996 is written by its pattern alone: 100.0.
        RowCase{"FullMoonWithTypeAndName",
                [] { return FullMoon(Plane::Ecliptic, "Supermoon", "Harvest Moon"); },
                19,
                "Lunar Phase",
                {"5.20030", "05°Ari12'", "-4.98765", "0.00240", "13.17654", "180.00000", "Full Moon", "180.00000",
                 "185.25030", "05°Lib15'", "0.00012", "1.00123", "-0.98560", "100.0", "0.51", "-12.74", "Supermoon",
                 "Harvest Moon"},
                "Full Moon (Supermoon - Harvest Moon) at 05°Ari12'."},
        // Past 180 the separation is the rest of the circle. The latitude 23 + 1/64 is a tie
        // at the fifth place and goes to the even digit; 0.00049 of the disc shows as 0.0.
        RowCase{"LastQuarterEquatorial",
                [] {
                    // Empty type and name still fill two cells, which keeps later columns in
                    // place. The separation is 360 - 270 = 90, and the Sun's latitude of
                    // -0.0000004 is written 0.00000 with no minus sign.
                    return LunarPhaseEventFactory(Plane::Equatorial)
                        .BuildEvent(When(), "America/New_York", EventType::LunarPhase,
                                    Position(102.5, 23.015625, 0.00257, 11.9), 270.0,
                                    Position(12.5, -0.0000004, 0.99, 0.99), 0.00049, 0.4999, -10.004, "", "");
                },
                19,
                "Lunar Phase",
                {"102.50000", "12°Can30'", "23.01562", "0.00257", "11.90000", "270.00000", "Last Quarter",
                 "90.00000", "12.50000", "12°Ari30'", "0.00000", "0.99000", "0.99000", "0.0", "0.50", "-10.00", "",
                 ""},
                "The Moon is at Last Quarter at 12°Can30'."},
        // An angle that rounds to 360 is written as 0 and named as the new moon.
        RowCase{"NewMoonJustBelowATurn",
                [] {
                    // At five places 359.999996 would read 360.00000; the expected cell is
                    // 0.00000, the phase is New Moon and the separation is 0.00000 as well.
                    return LunarPhaseEventFactory(Plane::Ecliptic)
                        .BuildEvent(When(), "Etc/UTC", EventType::LunarPhase, Position(0.0, 1.5, 0.0027, 12.0),
                                    359.999996, Position(0.0, 0.0, 0.996, 0.99), 0.0, 0.53, -2.5, "Normal", "");
                },
                19,
                "Lunar Phase",
                {"0.00000", "00°Ari00'", "1.50000", "0.00270", "12.00000", "0.00000", "New Moon", "0.00000",
                 "0.00000", "00°Ari00'", "0.00000", "0.99600", "0.99000", "0.0", "0.53", "-2.50", "Normal", ""},
                "New Moon (Normal) at 00°Ari00'."}),
    [](const testing::TestParamInfo<RowCase>& info) { return info.param.Name; });

// Name becomes part of the test's name, so GoogleTest needs it to be unique and made of letters,
// digits or underscores. The angle, type and name are the inputs that vary; Sentence is the full
// expected text.
struct SentenceCase {
    const char* Name;
    double Angle;
    const char* MoonType;
    const char* MoonName;
    const char* Sentence;
};

class LunarPhaseSentenceTest : public testing::TestWithParam<SentenceCase> {};

// The dash appears only when type and name are both given, and the brackets vanish when both are
// empty. The angle picks the opening words: 0 and 180 give the bare phase name, 90 gives "is at",
// 315 gives "is" and an unnamed angle is written in degrees.
TEST_P(LunarPhaseSentenceTest, BracketsHoldWhicheverOfTypeAndNameIsPresent)
{
    const SentenceCase& c = GetParam();
    // The phase comes from the angle passed in, not from the positions: TypeOnly passes 0.0 and
    // expects a new moon although the two longitudes lie 180.05 degrees apart.
    Event event = LunarPhaseEventFactory(Plane::Ecliptic)
                      .BuildEvent(When(), "Etc/UTC", EventType::LunarPhase, moonInAries, c.Angle, sunInLibra, 0.5,
                                  0.5, -10.0, c.MoonType, c.MoonName);
    EXPECT_EQ(event.EventDescription(), c.Sentence);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LunarPhaseSentenceTest,
    testing::Values(SentenceCase{"TypeOnly", 0.0, "Normal", "", "New Moon (Normal) at 05°Ari12'."},
                    SentenceCase{"NameOnly", 180.0, "", "Wolf Moon", "Full Moon (Wolf Moon) at 05°Ari12'."},
                    SentenceCase{"Both", 180.0, "Micromoon", "Hunter's Moon",
                                 "Full Moon (Micromoon - Hunter's Moon) at 05°Ari12'."},
                    SentenceCase{"Neither", 90.0, "", "", "The Moon is at First Quarter at 05°Ari12'."},
                    SentenceCase{"Crescent", 315.0, "", "", "The Moon is Waning Crescent at 05°Ari12'."},
                    SentenceCase{"UnnamedAngle", 22.5, "", "", "The Moon is at 22.5° at 05°Ari12'."}),
    [](const testing::TestParamInfo<SentenceCase>& info) { return info.param.Name; });

// Here Name is the expected phase name, not the label of the case; the label is made from Angle.
struct PhaseNameCase {
    double Angle;
    const char* Name;
    const char* Description;
};

class LunarPhaseNameTest : public testing::TestWithParam<PhaseNameCase> {};

// The angle is rounded to a whole degree before the lookup, with ties going to the even degree. So
// 44.6 becomes 45 and 225.4 becomes 225, which have names, while 224.5 becomes 224, which has
// none.
TEST_P(LunarPhaseNameTest, NamesTheAngleRoundedToAWholeDegree)
{
    const PhaseNameCase& c = GetParam();
    EXPECT_EQ(LunarPhaseEventFactory::GetLunarPhaseName(c.Angle), c.Name);
    EXPECT_EQ(LunarPhaseEventFactory::GetLunarPhaseDescription(c.Angle), c.Description);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, LunarPhaseNameTest,
    testing::Values(PhaseNameCase{0.0, "New Moon", "New Moon"},
                    PhaseNameCase{0.5, "New Moon", "New Moon"},  // a tie goes to the even 0
                    PhaseNameCase{1.5, "Phase at 1.5°", "The Moon is at 1.5°"},  // and this one to 2
                    PhaseNameCase{44.6, "Waxing Crescent", "The Moon is Waxing Crescent"},
                    PhaseNameCase{22.5, "Phase at 22.5°", "The Moon is at 22.5°"},
                    PhaseNameCase{90.0, "First Quarter", "The Moon is at First Quarter"},
                    PhaseNameCase{135.0, "Waxing Gibbous", "The Moon is Waxing Gibbous"},
                    PhaseNameCase{180.0, "Full Moon", "Full Moon"},
                    PhaseNameCase{224.5, "Phase at 224.5°", "The Moon is at 224.5°"},
                    PhaseNameCase{225.4, "Waning Gibbous", "The Moon is Waning Gibbous"},
                    PhaseNameCase{270.0, "Last Quarter", "The Moon is at Last Quarter"},
                    PhaseNameCase{315.0, "Waning Crescent", "The Moon is Waning Crescent"},
                    // The unnamed angle itself is written to one place, not the rounded one.
                    PhaseNameCase{100.25, "Phase at 100.3°", "The Moon is at 100.3°"}),
    test::NamedBy<PhaseNameCase>([](const PhaseNameCase& c) { return NumberFormat::General(c.Angle, Culture::Invariant()); }));

// Under a decimal comma the row keeps the one form every culture reads alike (the grid shows
// it with the reader's separator); a sentence reads as the culture writes it.
TEST(LunarPhaseEventTest, TheRowKeepsTheStoredFormAndThePhaseNamesFollowTheCulture)
{
    // The scope has to exist before the event is built and before the name functions are called,
    // since they take no culture argument.
    CultureScope comma(DecimalCommaCulture());
    Event event = FullMoon(Plane::Ecliptic, "Supermoon", "Harvest Moon");
    std::vector<std::string> expected{"5.20030",   "05°Ari12'", "-4.98765", "0.00240",   "13.17654",  "180.00000",
                                      "Full Moon", "180.00000", "185.25030", "05°Lib15'", "0.00012",   "1.00123",
                                      "-0.98560",  "100.0",     "0.51",      "-12.74",    "Supermoon", "Harvest Moon"};
    EXPECT_EQ(event.EventMetrics(), expected);
    // The same angle gives "22.5°" in the table above; here only the separator changes.
    EXPECT_EQ(LunarPhaseEventFactory::GetLunarPhaseName(22.5), "Phase at 22,5°");
    EXPECT_EQ(LunarPhaseEventFactory::GetLunarPhaseDescription(22.5), "The Moon is at 22,5°");
}

TEST(LunarPhaseEventTest, LocalTimeIsThatOfTheStudyZone)
{
    // Type and name are left out of the call, so this also covers their defaults.
    Event event = LunarPhaseEventFactory(Plane::Ecliptic)
                      .BuildEvent(When(), "America/New_York", EventType::LunarPhase, moonInAries, 180.0, sunInLibra,
                                  1.0, 0.5, -12.0);
    EXPECT_EQ(event.DateTime(), test::Local(2024, 3, 25, 3, 0, 0));
    // Index 16 is the Moon Type column. It holds an empty string, and the sentence below has no
    // brackets.
    EXPECT_EQ(event.EventMetrics()[16], "");
    EXPECT_EQ(event.EventDescription(), "Full Moon at 05°Ari12'.");
}

}  // namespace
}  // namespace orbalt
