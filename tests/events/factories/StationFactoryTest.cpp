/*
 * Checks the column headings, rows and sentences that the mundane, activation and hotspot station
 * factories give for known positions. One parameterized suite hands a factory and a plane to
 * ExpectColumns; the other builds an event with the case's own function and passes it to ExpectRow
 * with the texts it should hold. The inputs bring out rounding, ties, cut minutes and the wrap at
 * 360 degrees, and the instant is MarchEquinox2024 throughout. Two plain tests at the end build
 * single events to check the row under a decimal comma and the local time in the study zone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FactoryTestSupport.h"
#include "TestSupport.h"
#include "base/Culture.h"
#include "events/factories/MundaneStationEventFactory.h"
#include "events/factories/StationActivationEventFactory.h"
#include "events/factories/StationHotspotEventFactory.h"

namespace orbalt {
namespace {

using namespace test;
using Plane = ReferencePlane;

// --- Columns ---------------------------------------------------------------------------

class StationColumnsTest : public testing::TestWithParam<ColumnCase> {};

// The case carries the factory as a function, ColumnsOf of its type, so one test body serves three
// factories that share no base class here.
TEST_P(StationColumnsTest, HeadersAndKindsInDisplayOrder) { ExpectColumns(GetParam()); }

// Kinds pair with the headers of a case by position, so a list must be as long as its header list:
// 7 here, 14 for an activation, 10 for a hotspot. A column added to a factory needs an entry at
// the same place in both.
const std::vector<int> mundaneKinds{4, 2, 15, 12, 5, 3, 16};
// The first six kinds come back after the 1 that stands under "Separation", because the transiting
// and the natal body have the same six columns.
const std::vector<int> activationKinds{4, 2, 15, 12, 5, 3, 1, 4, 2, 15, 12, 5, 3, 16};
// The hotspot is a bare degree and not a body, so it adds two columns, a degree and a sign, where
// a natal body adds six.
const std::vector<int> hotspotKinds{4, 2, 15, 12, 5, 3, 2, 15, 1, 16};

// The plane changes two words in the headers, Longitude to Right Asc and Latitude to Declination;
// the sign column keeps its name and both planes share one list of kinds. The last argument turns
// Name into the test's name, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    BothPlanes, StationColumnsTest,
    testing::Values(
        ColumnCase{"MundaneEcliptic", ColumnsOf<MundaneStationEventFactory>, Plane::Ecliptic,
                   {"Body", "Body Longitude", "Body Sign", "Body Latitude", "Body Distance", "Body Speed",
                    "Event Interval"},
                   mundaneKinds},
        ColumnCase{"MundaneEquatorial", ColumnsOf<MundaneStationEventFactory>, Plane::Equatorial,
                   {"Body", "Body Right Asc", "Body Sign", "Body Declination", "Body Distance", "Body Speed",
                    "Event Interval"},
                   mundaneKinds},
        ColumnCase{"ActivationEcliptic", ColumnsOf<StationActivationEventFactory>, Plane::Ecliptic,
                   {"Transiting Body", "Transiting Body Longitude", "Transiting Body Sign",
                    "Transiting Body Latitude", "Transiting Body Distance", "Transiting Body Speed", "Separation",
                    "Natal Body", "Natal Body Longitude", "Natal Body Sign", "Natal Body Latitude",
                    "Natal Body Distance", "Natal Body Speed", "Event Interval"},
                   activationKinds},
        ColumnCase{"ActivationEquatorial", ColumnsOf<StationActivationEventFactory>, Plane::Equatorial,
                   {"Transiting Body", "Transiting Body Right Asc", "Transiting Body Sign",
                    "Transiting Body Declination", "Transiting Body Distance", "Transiting Body Speed", "Separation",
                    "Natal Body", "Natal Body Right Asc", "Natal Body Sign", "Natal Body Declination",
                    "Natal Body Distance", "Natal Body Speed", "Event Interval"},
                   activationKinds},
        ColumnCase{"HotspotEcliptic", ColumnsOf<StationHotspotEventFactory>, Plane::Ecliptic,
                   {"Body", "Body Longitude", "Body Sign", "Body Latitude", "Body Distance", "Body Speed",
                    "Hotspot Longitude", "Hotspot Sign", "Separation", "Event Interval"},
                   hotspotKinds},
        ColumnCase{"HotspotEquatorial", ColumnsOf<StationHotspotEventFactory>, Plane::Equatorial,
                   {"Body", "Body Right Asc", "Body Sign", "Body Declination", "Body Distance", "Body Speed",
                    "Hotspot Right Asc", "Hotspot Sign", "Separation", "Event Interval"},
                   hotspotKinds}),
    [](const testing::TestParamInfo<ColumnCase>& info) { return info.param.Name; });

// --- Rows and sentences ----------------------------------------------------------------

class StationRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(StationRowTest, WritesEveryValueButTheIntervalAndTheSentence)
{
    // The event is built here, when the test runs, and not when the cases are registered, so a
    // factory that throws fails its own case alone.
    const RowCase& c = GetParam();
    Event event = c.Build();
    ExpectRow(event, c);
}

Event SaturnOnNatalMoon()
{
    return StationActivationEventFactory(Plane::Ecliptic)
        .BuildEvent(MarchEquinox2024(), "Etc/UTC", EventType::DirectStationActivation, Saturn,
                    Position(310.0345, -1.9876543, 9.5, 0.0000002), Moon, Position(309.689, 4.9999951, 0.0025, 13.2));
}

// The number after each builder is the factory's column count. It is one more than the values
// listed (7 against 6, 14 against 13, 10 against 9), because the event interval has a column but
// no expected value here.
INSTANTIATE_TEST_SUITE_P(
    Cases, StationRowTest,
    testing::Values(
        // A speed that rounds to zero from below is written as zero, without a sign.
        RowCase{"MundaneRetrograde",
                [] {
                    // 237.2201 is 27.2201 degrees past 210, where Sco begins, and 0.2201 * 60 =
                    // 13.2 minutes, written as 13'.
                    return MundaneStationEventFactory(Plane::Ecliptic)
                        .BuildEvent(MarchEquinox2024(), "Etc/UTC", EventType::RetrogradeStation, Mercury,
                                    Position(237.2201, 2.3456789, 0.6789012, -0.0000004));
                },
                7,
                "Retrograde Station",
                {"Mercury", "237.22010", "27°Sco13'", "2.34568", "0.67890", "0.00000"},
                "Transiting Mercury 27°Sco13' stations retrograde."},
        // The speed rounds to 0.00001, which would show "D" for a moving body; a station
        // body never shows a letter. A latitude of -1/64 is a tie that goes to the even digit.
        RowCase{"MundaneDirectEquatorial",
                [] {
                    // Minutes are cut, not rounded: 215.625 - 210 = 5.625 degrees is 5°37.5', and
                    // the text reads 37'. In this plane the sign is taken from the right ascension
                    // in the same way as from a longitude.
                    return MundaneStationEventFactory(Plane::Equatorial)
                        .BuildEvent(MarchEquinox2024(), "America/New_York", EventType::DirectStation, Mercury,
                                    Position(215.625, -0.015625, 0.55, 0.0000123));
                },
                7,
                "Direct Station",
                {"Mercury", "215.62500", "05°Sco37'", "-0.01562", "0.55000", "0.00001"},
                "Transiting Mercury 05°Sco37' stations direct."},
        // Only the factory's own direct type reads "direct".
        RowCase{"MundaneOtherTypeReadsRetrograde",
                [] {
                    // The position is that of "MundaneRetrograde", so the rows agree and the event
                    // type alone differs. The type's name still reads "Direct Station Activation",
                    // as it comes from the type and not from the wording of the sentence.
                    return MundaneStationEventFactory(Plane::Ecliptic)
                        .BuildEvent(MarchEquinox2024(), "Etc/UTC", EventType::DirectStationActivation, Mercury,
                                    Position(237.2201, 2.3456789, 0.6789012, -0.0000004));
                },
                7,
                "Direct Station Activation",
                {"Mercury", "237.22010", "27°Sco13'", "2.34568", "0.67890", "0.00000"},
                "Transiting Mercury 27°Sco13' stations retrograde."},
        // The natal body keeps its direction letter; the natal latitude rounds up to 5.
        RowCase{"ActivationDirect", SaturnOnNatalMoon, 14, "Direct Station Activation",
                {"Saturn", "310.03450", "10°Aqu02'", "-1.98765", "9.50000", "0.00000", "0.34550", "Moon", "309.68900",
                 "09°Aqu41'D", "5.00000", "0.00250", "13.20000"},
                "Transiting Saturn 10°Aqu02' stations direct while conjunct natal Moon 09°Aqu41'D."},
        // The separation is the shorter arc, across 0 degrees.
        RowCase{"ActivationAcrossZero",
                [] {
                    // From 350 to 10 the plain difference is 340, and the arc across 0 is 20. The
                    // natal speed of -0.5 gives the letter R, while the station body has none.
                    return StationActivationEventFactory(Plane::Ecliptic)
                        .BuildEvent(MarchEquinox2024(), "Etc/UTC", EventType::RetrogradeStationActivation, Pluto,
                                    Position(350.0, 0.5, 34.1234567, -0.00000001), Mercury,
                                    Position(10.0, -1.25, 0.8, -0.5));
                },
                14,
                "Retrograde Station Activation",
                {"Pluto", "350.00000", "20°Pis00'", "0.50000", "34.12346", "0.00000", "20.00000", "Mercury",
                 "10.00000", "10°Ari00'R", "-1.25000", "0.80000", "-0.50000"},
                "Transiting Pluto 20°Pis00' stations retrograde while conjunct natal Mercury 10°Ari00'R."},
        RowCase{"HotspotDirect",
                [] {
                    // The hotspot is passed as a plain degree after the position. 102.084 - 90 =
                    // 12.084 degrees gives 12°05', and the separation is 102.084 - 102 = 0.084.
                    return StationHotspotEventFactory(Plane::Ecliptic)
                        .BuildEvent(MarchEquinox2024(), "Etc/UTC", EventType::DirectStationHotspot, Jupiter,
                                    Position(102.084, 0.1234567, 4.5, 0.0000004), 102.0);
                },
                10,
                "Direct Station Hotspot",
                {"Jupiter", "102.08400", "12°Can05'", "0.12346", "4.50000", "0.00000", "102.00000", "12°Can00'",
                 "0.08400"},
                "Transiting Jupiter 12°Can05' stations direct while conjunct the critical degree at 12°Can00'."},
        // Both the body and a hotspot given as 360 are written at 0 degrees.
        RowCase{"HotspotAtAFullTurn",
                [] {
                    // Cutting 359.999996 directly would give 29°Pis59'. The expected sign is
                    // 00°Ari00', in step with the degree column, where five places round the value
                    // up to a full turn that is written as 0. The separation of 0.000004 rounds to
                    // zero as well.
                    return StationHotspotEventFactory(Plane::Ecliptic)
                        .BuildEvent(MarchEquinox2024(), "Etc/UTC", EventType::RetrogradeStationHotspot, Uranus,
                                    Position(359.999996, 0.0, 19.0, -0.0000001), 360.0);
                },
                10,
                "Retrograde Station Hotspot",
                {"Uranus", "0.00000", "00°Ari00'", "0.00000", "19.00000", "0.00000", "0.00000", "00°Ari00'",
                 "0.00000"},
                "Transiting Uranus 00°Ari00' stations retrograde while conjunct the critical degree at 00°Ari00'."}),
    [](const testing::TestParamInfo<RowCase>& info) { return info.param.Name; });

// Under a decimal comma the row keeps the one form every culture reads alike (the grid shows
// it with the reader's separator); a sentence reads as the culture writes it.
TEST(StationEventTest, TheRowKeepsTheStoredFormInEveryCulture)
{
    // A named object, so that it lives to the end of the test; the event is both built and read
    // under the decimal comma.
    CultureScope comma(DecimalCommaCulture());
    Event event = SaturnOnNatalMoon();
    // The same texts as in the "ActivationDirect" case, with points and not commas.
    std::vector<std::string> expected{"Saturn", "310.03450", "10°Aqu02'",  "-1.98765", "9.50000", "0.00000", "0.34550",
                                      "Moon",   "309.68900", "09°Aqu41'D", "5.00000",  "0.00250", "13.20000"};
    EXPECT_EQ(event.EventMetrics(), expected);
    // This sentence holds degrees and minutes but no decimal fraction, so it matches the one in
    // the table even under this culture.
    EXPECT_EQ(event.EventDescription(),
              "Transiting Saturn 10°Aqu02' stations direct while conjunct natal Moon 09°Aqu41'D.");
}

// The stored UTC instant must stay as it was given while the local time is worked out from the
// zone name.
TEST(StationEventTest, LocalTimeIsThatOfTheStudyZone)
{
    Event event = MundaneStationEventFactory(Plane::Ecliptic)
                      .BuildEvent(MarchEquinox2024(), "America/New_York", EventType::DirectStation, Mercury,
                                  Position(215.625, 0.0, 0.55, 0.0));
    EXPECT_EQ(event.DateTimeUtc(), MarchEquinox2024());
    // New York is on daylight time by this date, four hours behind UTC, so 03:06 on 20 March
    // becomes 23:06 on the day before. Standard time would give 22:06.
    EXPECT_EQ(event.DateTime(), test::Local(2024, 3, 19, 23, 6, 0));
    EXPECT_EQ(event.EventType(), EventType::DirectStation);
}

}  // namespace
}  // namespace orbalt
