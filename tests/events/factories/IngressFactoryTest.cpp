/*
 * Checks the sign ingress, hotspot transit and house ingress factories: their columns on both
 * planes, then the rows and sentences of chosen positions. The column cases go through
 * ExpectColumns and the row cases through ExpectRow, all of the latter built at one shared moment.
 * The inputs lie on or beside a rounding or sign boundary, where the written longitude, the
 * direction letter and the name of the entered sign could disagree. Separate tests cover local
 * time, a decimal comma culture and the refusal of an ingress away from a boundary.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FactoryTestSupport.h"
#include "TestSupport.h"
#include "base/Culture.h"
#include "base/Errors.h"
#include "events/factories/HotspotTransitEventFactory.h"
#include "events/factories/HouseIngressEventFactory.h"
#include "events/factories/SignIngressEventFactory.h"

namespace orbalt {
namespace {

using namespace test;
using Plane = ReferencePlane;

// --- Columns ---------------------------------------------------------------------------

class IngressColumnsTest : public testing::TestWithParam<ColumnCase> {};

TEST_P(IngressColumnsTest, HeadersAndKindsInDisplayOrder) { ExpectColumns(GetParam()); }

// Shared by the sign ingress and the hotspot transit, whose columns differ in name but not in
// kind: the body block, a position with its sign, and the interval.
const std::vector<int> nineKinds{4, 2, 15, 12, 5, 3, 2, 15, 16};
// The house ingress has one column more, "Ingress House", so a 9 stands before the closing 16 and
// the list has ten entries.
const std::vector<int> houseKinds{4, 2, 15, 12, 5, 3, 2, 15, 9, 16};

// ColumnsOf is passed as a function, and the factory is created with the case's plane when the
// test runs. The equatorial headers are written out in full here; three differ from the ecliptic
// ones: the body's two angles and the position of the crossed point.
INSTANTIATE_TEST_SUITE_P(
    BothPlanes, IngressColumnsTest,
    testing::Values(
        ColumnCase{"SignIngressEcliptic", ColumnsOf<SignIngressEventFactory>, Plane::Ecliptic,
                   {"Body", "Body Longitude", "Body Sign", "Body Latitude", "Body Distance", "Body Speed",
                    "Sign Boundary Longitude", "Ingress Sign", "Event Interval"},
                   nineKinds},
        ColumnCase{"SignIngressEquatorial", ColumnsOf<SignIngressEventFactory>, Plane::Equatorial,
                   {"Body", "Body Right Asc", "Body Sign", "Body Declination", "Body Distance", "Body Speed",
                    "Sign Boundary Right Asc", "Ingress Sign", "Event Interval"},
                   nineKinds},
        ColumnCase{"HotspotTransitEcliptic", ColumnsOf<HotspotTransitEventFactory>, Plane::Ecliptic,
                   {"Body", "Body Longitude", "Body Sign", "Body Latitude", "Body Distance", "Body Speed",
                    "Hotspot Longitude", "Hotspot Sign", "Event Interval"},
                   nineKinds},
        ColumnCase{"HotspotTransitEquatorial", ColumnsOf<HotspotTransitEventFactory>, Plane::Equatorial,
                   {"Body", "Body Right Asc", "Body Sign", "Body Declination", "Body Distance", "Body Speed",
                    "Hotspot Right Asc", "Hotspot Sign", "Event Interval"},
                   nineKinds},
        ColumnCase{"HouseIngressEcliptic", ColumnsOf<HouseIngressEventFactory>, Plane::Ecliptic,
                   {"Body", "Body Longitude", "Body Sign", "Body Latitude", "Body Distance", "Body Speed",
                    "House Cusp Longitude", "House Cusp Sign", "Ingress House", "Event Interval"},
                   houseKinds},
        ColumnCase{"HouseIngressEquatorial", ColumnsOf<HouseIngressEventFactory>, Plane::Equatorial,
                   {"Body", "Body Right Asc", "Body Sign", "Body Declination", "Body Distance", "Body Speed",
                    "House Cusp Right Asc", "House Cusp Sign", "Ingress House", "Event Interval"},
                   houseKinds}),
    [](const testing::TestParamInfo<ColumnCase>& info) { return info.param.Name; });

// --- Rows and sentences ----------------------------------------------------------------

class IngressRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(IngressRowTest, WritesEveryValueButTheIntervalAndTheSentence)
{
    const RowCase& c = GetParam();
    Event event = c.Build();
    ExpectRow(event, c);
    // Holds for the cases built with the New York zone as well as for those in UTC: the zone may
    // change the local time but must leave the UTC moment as given.
    EXPECT_EQ(event.DateTimeUtc(), MarchEquinox2024());
}

// The number after the builder is the column count with the interval, so it is one more than the
// values listed: 9 with 8 values, or 10 with 9 for the house ingress.
INSTANTIATE_TEST_SUITE_P(
    Cases, IngressRowTest,
    testing::Values(
        // Forward across 30 degrees; a latitude of 1/64 is an exact tie at the fifth place
        // and goes to the even digit.
        RowCase{"SignIngressForward",
                [] {
                    // The body is 0.0000004 degrees past the boundary, so an ingress has to be
                    // accepted close to 30 and not just exactly on it. Moving forward over 30
                    // leads into Taurus, the sign from 30 to 60.
                    return SignIngressEventFactory(Plane::Ecliptic)
                        .BuildEvent(MarchEquinox2024(), "Etc/UTC", EventType::SignIngress, Mars,
                                    Position(30.0000004, 0.015625, 1.2345678, 0.7123456), 30.0);
                },
                9,
                "Sign Ingress",
                {"Mars", "30.00000", "00°Tau00'D", "0.01562", "1.23457", "0.71235", "30.00000", "Taurus"},
                "Transiting Mars 00°Tau00'D ingresses Taurus."},
        // Backward across 30 degrees: the body enters Aries again, though its rounded
        // longitude still reads the first minute of Taurus.
        RowCase{"SignIngressRetrograde",
                [] {
                    // The negative latitude is the same exact tie with its sign turned: -0.015625
                    // goes to the even digit too and reads -0.01562, not -0.01563.
                    return SignIngressEventFactory(Plane::Ecliptic)
                        .BuildEvent(MarchEquinox2024(), "Etc/UTC", EventType::SignIngress, Mercury,
                                    Position(29.9999996, -0.015625, 0.9, -0.3), 30.0);
                },
                9,
                "Sign Ingress",
                {"Mercury", "30.00000", "00°Tau00'R", "-0.01562", "0.90000", "-0.30000", "30.00000", "Aries"},
                "Transiting Mercury 00°Tau00'R ingresses Aries."},
        // Pisces into Aries: a longitude that rounds to 360 is written as 0.
        RowCase{"SignIngressAtZero",
                [] {
                    // The boundary is passed as 0.0 while the body stands at 359.9999996. The two
                    // are 0.0000004 degrees apart round the circle but almost 360 apart by plain
                    // subtraction, so this case guards the comparison at the wrap.
                    return SignIngressEventFactory(Plane::Ecliptic)
                        .BuildEvent(MarchEquinox2024(), "Etc/UTC", EventType::SignIngress, Sun,
                                    Position(359.9999996, 0.000012, 0.9960123, 0.9897654), 0.0);
                },
                9,
                "Sign Ingress",
                {"Sun", "0.00000", "00°Ari00'D", "0.00001", "0.99601", "0.98977", "0.00000", "Aries"},
                "Transiting Sun 00°Ari00'D ingresses Aries."},
        // Arc-seconds are cut: 45.3999 is 15 degrees 23.994 minutes into Taurus.
        RowCase{"HotspotTransitEcliptic",
                [] {
                    // Body and hotspot have the same longitude, yet only the body's sign text ends
                    // in a D: the hotspot is a fixed point without a direction.
                    return HotspotTransitEventFactory(Plane::Ecliptic)
                        .BuildEvent(MarchEquinox2024(), "Etc/UTC", EventType::HotspotTransit, Jupiter,
                                    Position(45.3999, -1.0000049, 5.0123456, 0.0823), 45.3999);
                },
                9,
                "Hotspot Transit",
                {"Jupiter", "45.39990", "15°Tau23'D", "-1.00000", "5.01235", "0.08230", "45.39990", "15°Tau23'"},
                "Transiting Jupiter 15°Tau23'D crosses the critical degree at 15°Tau23'."},
        // The same factory on the equatorial plane writes the right ascension unchanged.
        // A speed that rounds to zero from below is written as zero and shows no letter.
        RowCase{"HotspotTransitEquatorialNearStation",
                [] {
                    // The minutes come from the rounded longitude: 102.4999999 is written as
                    // 102.50000, which gives 12 degrees 30 minutes of Cancer. Cutting the raw
                    // value would give 29 minutes and set the body apart from the hotspot it is
                    // crossing.
                    return HotspotTransitEventFactory(Plane::Equatorial)
                        .BuildEvent(MarchEquinox2024(), "America/New_York", EventType::HotspotTransit, Saturn,
                                    Position(102.4999999, 23.4567891, 9.87654321, -0.000004), 102.5);
                },
                9,
                "Hotspot Transit",
                {"Saturn", "102.50000", "12°Can30'", "23.45679", "9.87654", "0.00000", "102.50000", "12°Can30'"},
                "Transiting Saturn 12°Can30' crosses the critical degree at 12°Can30'."},
        RowCase{"HouseIngress",
                [] {
                    // Body and cusp differ by 0.000002 degrees and fall on different fifth digits,
                    // 345.67890 and 345.67891, so a swap of the two columns would show. The
                    // latitude -2.046875 is again an exact tie, but here the even digit lies
                    // further from zero: -2.04688. The house number is written as a plain integer.
                    return HouseIngressEventFactory(Plane::Ecliptic)
                        .BuildEvent(MarchEquinox2024(), "America/New_York", EventType::HouseIngress, Saturn,
                                    Position(345.678904, -2.046875, 10.1234549, 0.03), 345.678906, 10);
                },
                10,
                "House Ingress",
                {"Saturn", "345.67890", "15°Pis40'D", "-2.04688", "10.12345", "0.03000", "345.67891", "15°Pis40'",
                 "10"},
                "Transiting Saturn 15°Pis40'D ingresses natal House number 10."}),
    [](const testing::TestParamInfo<RowCase>& info) { return info.param.Name; });

TEST(IngressEventTest, LocalTimeIsThatOfTheStudyZone)
{
    Event event = HouseIngressEventFactory(Plane::Ecliptic)
                      .BuildEvent(MarchEquinox2024(), "America/New_York", EventType::HouseIngress, Saturn,
                                  Position(345.0, 0.0, 10.0, 0.03), 345.0, 1);
    // Local time here is four hours behind UTC, so 03:06 falls on the evening before: the date has
    // to move back along with the hour.
    EXPECT_EQ(event.DateTime(), test::Local(2024, 3, 19, 23, 6, 0));
    EXPECT_EQ(event.EventType(), EventType::HouseIngress);
}

// Under a decimal comma the row keeps the one form every culture reads alike (the grid shows
// it with the reader's separator); a sentence reads as the culture writes it.
TEST(IngressEventTest, TheRowKeepsTheStoredFormInEveryCulture)
{
    // In force before the event is built, so a number formatted by the current culture would put a
    // comma into the row and fail the comparison.
    CultureScope comma(DecimalCommaCulture());
    Event event = HouseIngressEventFactory(Plane::Ecliptic)
                      .BuildEvent(MarchEquinox2024(), "Etc/UTC", EventType::HouseIngress, Saturn,
                                  Position(345.678904, -2.046875, 10.1234549, 0.03), 345.678906, 10);
    std::vector<std::string> expected{"Saturn",   "345.67890",  "15°Pis40'D", "-2.04688", "10.12345",
                                      "0.03000",  "345.67891", "15°Pis40'",  "10"};
    EXPECT_EQ(event.EventMetrics(), expected);
    // The house number has no decimals, so the sentence is the same as in the HouseIngress case
    // under the default culture.
    EXPECT_EQ(event.EventDescription(), "Transiting Saturn 15°Pis40'D ingresses natal House number 10.");
}

TEST(IngressEventTest, SignIngressOffABoundaryFailsWithTheBoundaryError)
{
    // Created outside the try block, so an ArgumentError thrown by the constructor would fail the
    // test instead of being taken for the expected one.
    SignIngressEventFactory factory(Plane::Ecliptic);
    try {
        // 45 degrees is the middle of Taurus, 15 degrees from the nearest boundary on either side.
        // The boundary argument 30.0 is a valid one, so the body's longitude is what has to be
        // refused.
        factory.BuildEvent(MarchEquinox2024(), "Etc/UTC", EventType::SignIngress, Mars, Position(45.0, 0.0, 1.0, 0.5),
                           30.0);
        // Reached when nothing was thrown; it records the failure and leaves the test. An
        // exception of another type is not caught below and fails the test as well.
        FAIL() << "an ingress at 45 degrees was built";
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.ParamName(), "bodyLongitude");
        std::string message = error.what();
        // Searching backwards from position 0 can match at the very start alone, so this is a
        // "begins with" check. Text after the prefix may vary, and the full message is printed on
        // failure.
        EXPECT_EQ(message.rfind("The longitude/right ascension 45° is not at a zodiac sign boundary", 0), 0u)
            << message;
    }
}

}  // namespace
}  // namespace orbalt
