/*
 * Checks the factories that turn one computed aspect or arc into an event: a row of column texts
 * and an English sentence. Six families share the table Cases, and each entry is run through three
 * checks: the columns on the ecliptic plane, the headers on the equatorial plane, and the row with
 * its sentence. The smaller tests then press on single steps, namely rounding near 0, 180 and 360
 * degrees, the factor of an arc, and the decimal comma. The row and the sentence are written with
 * different precision, so the expected texts of the two are stated separately.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FactoryTestSupport.h"
#include "ParamNames.h"
#include "TestSupport.h"
#include "base/Culture.h"
#include "base/NumberFormat.h"
#include "events/factories/AspectActivationEventFactory.h"
#include "events/factories/AspectHotspotEventFactory.h"
#include "events/factories/ConjunctionActivationEventFactory.h"
#include "events/factories/MundaneArcEventFactory.h"
#include "events/factories/MundaneAspectEventFactory.h"
#include "events/factories/TransitingAspectEventFactory.h"

namespace orbalt {
namespace {

using namespace test;

const Strings AspectHeaders{"Cycle Angle", "Phase", "Separation"};
// One kind for each entry of AspectHeaders, in the same order; the two lists have to change
// together.
const std::vector<int> AspectKinds{1, 10, 1};

// 2024-03-05 14:30 UTC is 09:30 in New York (standard time).
const DateTimeUTC When(2024, 3, 5, 14, 30, 0.0);
const std::string Zone = "America/New_York";

// Mars direct at 15°23' Aries, Saturn retrograde at 15°24' Cancer, natal Mercury retrograde
// at 20°07' Libra. The expected texts below are worked out from these by hand.
const BodyPosition MarsAt{4, 15.38334, 1.2345678, 1.5, 0.7123456, 0.0, 0.0};
// Cancer begins at 90°, so 105.40847 is 15.40847° into it. The minutes are cut, not rounded:
// 0.40847 times 60 is 24.5 and reads 24'. The negative speed gives the closing R, where Mars with
// a positive speed has D.
const BodyPosition SaturnAt{6, 105.40847, -2.000004, 9.87654321, -0.0512344, 0.0, 0.0};
const BodyPosition NatalMercuryAt{2, 200.12345, -1.5, 0.7654321, -0.3456789, 0.0, 0.0};

// Five decimals, rounded: a latitude of 1.2345678 is written "1.23457", and a whole or short value
// is filled up with zeros.
const Strings MarsValues{"Mars", "15.38334", "15°Ari23'D", "1.23457", "1.50000", "0.71235"};
const Strings SaturnValues{"Saturn", "105.40847", "15°Can24'R", "-2.00000", "9.87654", "-0.05123"};
const Strings NatalMercuryValues{"Mercury", "200.12345", "20°Lib07'R", "-1.50000", "0.76543", "-0.34568"};

// Each entry pairs a way to get the columns and a way to build the event with the texts expected
// of both. The values are one fewer than the headers and kinds, because the closing "Event
// Interval" column has no text in the row. The first and last entries spell their headers out,
// which also checks the wording that BlockHeaders supplies to the others. Join reads the lists
// above while this table is initialized, so they have to be defined before it.
const FamilyCase Cases[] = {
    {"MundaneAspect",
     ColumnsOf<MundaneAspectEventFactory>,
     [] {
         // The angle is handed over and not worked out again: the two longitudes lie 269.97487°
         // apart, yet the row is expected to say "270.00000". Above 180 the aspect is waning and
         // its separation is 360 - 270 = 90.
         return MundaneAspectEventFactory(ReferencePlane::Ecliptic)
             .BuildEvent(When, Zone, EventType::MundaneAspect, Mars, MarsAt, 270.0, Saturn, SaturnAt);
     },
     EventType::MundaneAspect,
     "Mundane Aspect",
     // As the column list of this family reads in full.
     {"Inner Body", "Inner Body Longitude", "Inner Body Sign", "Inner Body Latitude", "Inner Body Distance",
      "Inner Body Speed", "Cycle Angle", "Phase", "Separation", "Outer Body", "Outer Body Longitude", "Outer Body Sign",
      "Outer Body Latitude", "Outer Body Distance", "Outer Body Speed", "Event Interval"},
     Join({BlockKinds, AspectKinds, BlockKinds, {16}}),
     Join({MarsValues, {"270.00000", "Waning", "90.00000"}, SaturnValues}),
     "Transiting Mars 15°Ari23'D forms a waning aspect of 90.000° to transiting Saturn 15°Can24'R."},

    {"AspectHotspot", ColumnsOf<AspectHotspotEventFactory>,
     [] {
         // The critical degree comes last. 123.456 is 3.456° into Leo, which starts at 120, and
         // 0.456 times 60 is 27.36, hence 03°Leo27'. It is a point without a speed, so no D or R
         // follows.
         return AspectHotspotEventFactory(ReferencePlane::Ecliptic)
             .BuildEvent(When, Zone, EventType::AspectHotspot, Mars, MarsAt, 270.0, Saturn, SaturnAt, 123.456);
     },
     EventType::AspectHotspot, "Aspect Hotspot",
     Join({BlockHeaders("Inner Body"),
           AspectHeaders,
           BlockHeaders("Outer Body"),
           {"Hotspot Longitude", "Hotspot Sign", "Event Interval"}}),
     Join({BlockKinds, AspectKinds, BlockKinds, {2, 15, 16}}),
     Join({MarsValues, {"270.00000", "Waning", "90.00000"}, SaturnValues, {"123.45600", "03°Leo27'"}}),
     "Transiting Mars 15°Ari23'D forms a waning aspect of 90.000° to transiting Saturn 15°Can24'R, activating the "
     "critical degree at 03°Leo27'."},

    {"AspectActivation", ColumnsOf<AspectActivationEventFactory>,
     [] {
         // The same aspect as in the two entries above, with natal Mercury added as a third block
         // of six columns; the angle remains the one between the transiting bodies.
         return AspectActivationEventFactory(ReferencePlane::Ecliptic)
             .BuildEvent(When, Zone, EventType::AspectActivation, Mars, MarsAt, 270.0, Saturn, SaturnAt, Mercury,
                         NatalMercuryAt);
     },
     EventType::AspectActivation, "Aspect Activation",
     Join({BlockHeaders("Inner Body"),
           AspectHeaders,
           BlockHeaders("Outer Body"),
           BlockHeaders("Natal Body"),
           {"Event Interval"}}),
     Join({BlockKinds, AspectKinds, BlockKinds, BlockKinds, {16}}),
     Join({MarsValues, {"270.00000", "Waning", "90.00000"}, SaturnValues, NatalMercuryValues}),
     // This sentence alone ends without a period.
     "Transiting Mars 15°Ari23'D forms a waning aspect of 90.000° to transiting Saturn 15°Can24'R, activating natal "
     "Mercury 20°Lib07'R"},

    {"ConjunctionActivation", ColumnsOf<ConjunctionActivationEventFactory>,
     [] {
         // The angle of Saturn from natal Mercury.
         return ConjunctionActivationEventFactory(ReferencePlane::Ecliptic)
             .BuildEvent(When, Zone, EventType::ConjunctionActivation, Mars, MarsAt, Saturn, SaturnAt, 265.28502,
                         Mercury, NatalMercuryAt);
     },
     EventType::ConjunctionActivation, "Conjunction Activation",
     Join({BlockHeaders("Inner Body"),
           BlockHeaders("Outer Body"),
           AspectHeaders,
           BlockHeaders("Natal Body"),
           {"Event Interval"}}),
     Join({BlockKinds, BlockKinds, AspectKinds, BlockKinds, {16}}),
     Join({MarsValues, SaturnValues, {"265.28502", "Waning", "94.71498"}, NatalMercuryValues}),
     "The conjunction of transiting Mars 15°Ari23'D and Saturn 15°Can24'R forms a waning aspect of 94.715° to natal "
     "Mercury 20°Lib07'R."},

    {"TransitingAspect", ColumnsOf<TransitingAspectEventFactory>,
     [] {
         // The angle of Mars from natal Mercury: 15.38334 - 200.12345 + 360 = 175.25989. Being
         // below 180 it is waxing and is its own separation; the sentence rounds it to 175.260.
         return TransitingAspectEventFactory(ReferencePlane::Ecliptic)
             .BuildEvent(When, Zone, EventType::TransitingAspect, Mars, MarsAt, 175.25989, Mercury, NatalMercuryAt);
     },
     EventType::TransitingAspect, "Transiting Aspect",
     Join({BlockHeaders("Transiting Body"), AspectHeaders, BlockHeaders("Natal Body"), {"Event Interval"}}),
     Join({BlockKinds, AspectKinds, BlockKinds, {16}}),
     Join({MarsValues, {"175.25989", "Waxing", "175.25989"}, NatalMercuryValues}),
     "Transiting Mars 15°Ari23'D forms a waxing aspect of 175.260° to natal Mercury 20°Lib07'R."},

    {"MundaneArc",
     ColumnsOf<MundaneArcEventFactory>,
     [] {
         // The arc comes first, then its multiple. 67.5000049 / 22.5 is a hair above 3, so the
         // factor is written as the whole number 3 and the multiple as "67.50000".
         return MundaneArcEventFactory(ReferencePlane::Ecliptic)
             .BuildEvent(When, Zone, EventType::MundaneArc, Mars, MarsAt, 22.5, 67.5000049);
     },
     EventType::MundaneArc,
     "Mundane Arc",
     {"Body", "Body Longitude", "Body Sign", "Body Latitude", "Body Distance", "Body Speed", "Arc", "Factor",
      "Arc Multiple", "Event Interval"},
     Join({BlockKinds, {0, 14, 0, 16}}),
     Join({MarsValues, {"22.50000", "3", "67.50000"}}),
     "Mars 15°Ari23'D reaches multiple 3 of its 22.500° mundane arc, at 67.500°."},
};

class AspectFactoryTest : public testing::TestWithParam<FamilyCase> {};

TEST_P(AspectFactoryTest, ColumnsOnTheEclipticPlane) { ExpectEclipticColumns(GetParam()); }

TEST_P(AspectFactoryTest, AngleHeadersFollowTheEquatorialPlane) { ExpectEquatorialColumns(GetParam()); }

// The local time belongs to When and Zone: 14:30 UTC less five hours. Changing either constant
// means changing it here too.
TEST_P(AspectFactoryTest, BuildsRowAndSentence) { ExpectFamilyRow(GetParam(), When, test::Local(2024, 3, 5, 9, 30)); }

// The entry's Name ends up in the test name, where gtest allows only letters, digits and
// underscores and no repeats.
INSTANTIATE_TEST_SUITE_P(Families, AspectFactoryTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<FamilyCase>& info) { return info.param.Name; });

TEST(AspectFactoryEquatorialTest, HeadersNameRightAscensionAndDeclination)
{
    // Kept as a copy, since the factory is a temporary that is gone after this statement.
    std::vector<EventMetric> columns = AspectHotspotEventFactory(ReferencePlane::Equatorial).Metrics();
    ASSERT_EQ(columns.size(), 18u);
    EXPECT_EQ(columns[1].Header, "Inner Body Right Asc");
    EXPECT_EQ(columns[3].Header, "Inner Body Declination");
    // Two body blocks of six and three aspect columns come first, so the hotspot starts at 6 + 3 +
    // 6 = 15. Its sign header is the same on both planes; only the angle header changes.
    EXPECT_EQ(columns[15].Header, "Hotspot Right Asc");
    EXPECT_EQ(columns[16].Header, "Hotspot Sign");
    EXPECT_EQ(columns[17].Header, "Event Interval");
}

TEST(AspectFactoryEquatorialTest, SignPositionsComeFromRightAscension)
{
    // On the equatorial plane the positions carry right ascension and declination.
    BodyPosition marsRa{4, 345.5, -8.25, 1.5, 0.75, 0.0, 0.0};
    // Right ascension travels in the longitude place of the position and declination in the
    // latitude place, so the same row layout serves both planes. 345.5 is 15.5° past 330, where
    // Pisces starts, hence 15°Pis30'D.
    Event event = TransitingAspectEventFactory(ReferencePlane::Equatorial)
                      .BuildEvent(When, Zone, EventType::TransitingAspect, Mars, marsRa, 90.0, Mercury, NatalMercuryAt);
    // Only the transiting body's six columns are compared. The range takes its two ends from
    // separate calls, which works only while EventMetrics() hands out the same container each
    // time.
    EXPECT_EQ(Strings(event.EventMetrics().begin(), event.EventMetrics().begin() + 6),
              (Strings{"Mars", "345.50000", "15°Pis30'D", "-8.25000", "1.50000", "0.75000"}));
    EXPECT_EQ(event.EventDescription(), "Transiting Mars 15°Pis30'D forms a waxing aspect of 90.000° to natal Mercury "
                                        "20°Lib07'R.");
}

// One raw angle with its three column texts and the sentence clause. Columns and clause are listed
// apart because they can disagree close to 0 and 180.
struct CycleAngleCase {
    double angle;
    const char* cycleAngle;
    const char* phase;
    const char* separation;
    const char* clause;  // wording and separation as the sentence writes them
};

class AspectCycleAngleTest : public testing::TestWithParam<CycleAngleCase> {};

// The conjunction activation passes a measured angle, so any value can reach the aspect block.
TEST_P(AspectCycleAngleTest, BlockAndWording)
{
    const CycleAngleCase& c = GetParam();
    Event event = ConjunctionActivationEventFactory(ReferencePlane::Ecliptic)
                      .BuildEvent(When, Zone, EventType::ConjunctionActivation, Mars, MarsAt, Saturn, SaturnAt, c.angle,
                                  Mercury, NatalMercuryAt);
    const Strings& values = event.EventMetrics();
    // An ASSERT, because the indexes below would run past the end of a shorter row. In this family
    // the aspect block follows both transiting bodies, so it starts at 12.
    ASSERT_EQ(values.size(), 21u);
    EXPECT_EQ(values[12], c.cycleAngle);
    EXPECT_EQ(values[13], c.phase);
    EXPECT_EQ(values[14], c.separation);
    EXPECT_EQ(event.EventDescription(), std::string("The conjunction of transiting Mars 15°Ari23'D and Saturn "
                                                    "15°Can24'R") +
                                            c.clause + " to natal Mercury 20°Lib07'R.");
}

INSTANTIATE_TEST_SUITE_P(
    Angles, AspectCycleAngleTest,
    testing::Values(CycleAngleCase{0.0, "0.00000", "New", "0.00000", " forms an aspect of 0.000°"},
                    CycleAngleCase{180.0, "180.00000", "Full", "180.00000", " forms an aspect of 180.000°"},
                    CycleAngleCase{90.0, "90.00000", "Waxing", "90.00000", " forms a waxing aspect of 90.000°"},
                    CycleAngleCase{270.0, "270.00000", "Waning", "90.00000", " forms a waning aspect of 90.000°"},
                    CycleAngleCase{240.0, "240.00000", "Waning", "120.00000", " forms a waning aspect of 120.000°"},
                    // Written as 0 (phase "New"), yet worded from the raw angle, just short of 360.
                    CycleAngleCase{359.999996, "0.00000", "New", "0.00000", " forms a waning aspect of 0.000°"},
                    // Just past 180: the written angle reads "Full", the wording stays waning.
                    CycleAngleCase{180.000004, "180.00000", "Full", "180.00000", " forms a waning aspect of 180.000°"},
                    // Separation written to three places in the sentence, five in the row.
                    CycleAngleCase{119.99951, "119.99951", "Waxing", "119.99951",
                                   " forms a waxing aspect of 120.000°"}),
    test::NamedBy<CycleAngleCase>([](const CycleAngleCase& c) { return std::string(c.cycleAngle); }));

TEST(AspectHotspotFactoryTest, HotspotJustBelow360IsTheStartOfAries)
{
    Event event =
        AspectHotspotEventFactory(ReferencePlane::Ecliptic)
            .BuildEvent(When, Zone, EventType::AspectHotspot, Mars, MarsAt, 270.0, Saturn, SaturnAt, 359.999996);
    // The hotspot is rounded to five places first, 360.00000 becomes 0, and the sign is read from
    // that result. Taken from the raw value it would be the last minute of Pisces, and the two
    // columns would contradict each other.
    EXPECT_EQ(event.EventMetrics()[15], "0.00000");
    EXPECT_EQ(event.EventMetrics()[16], "00°Ari00'");
    EXPECT_TRUE(event.EventDescription().ends_with(", activating the critical degree at 00°Ari00'."));
}

// An arc and the multiple reached, with the expected texts. The factor is not an input: it has to
// come out of the two.
struct ArcCase {
    double arc;
    double arcMultiple;
    Strings columns;       // arc, factor, arc multiple
    const char* sentence;  // the sentence from " reaches"
};

class MundaneArcFactoryTest : public testing::TestWithParam<ArcCase> {};

TEST_P(MundaneArcFactoryTest, ArcFactorAndMultiple)
{
    const ArcCase& c = GetParam();
    Event event = MundaneArcEventFactory(ReferencePlane::Ecliptic)
                      .BuildEvent(When, Zone, EventType::MundaneArc, Mars, MarsAt, c.arc, c.arcMultiple);
    ASSERT_EQ(event.EventMetrics().size(), 9u);
    // Skips the six columns of the body and compares the arc, the factor and the multiple.
    EXPECT_EQ(Strings(event.EventMetrics().begin() + 6, event.EventMetrics().end()), c.columns);
    EXPECT_EQ(event.EventDescription(), std::string("Mars 15°Ari23'D") + c.sentence);
}

// The factor is the multiple divided by the arc, made whole: -60 / 30 gives -2, and 14.2464999 /
// 7.123456, just under 2, gives 2. With an arc of zero a multiple of 10 ends at the largest 32-bit
// integer, while 0 over 0 ends at 0. The test names divide the same two doubles, so those two
// cases are named after an infinity and a NaN, which keeps them distinct.
INSTANTIATE_TEST_SUITE_P(
    Arcs, MundaneArcFactoryTest,
    testing::Values(
        // Net backward travel.
        ArcCase{30.0,
                -60.0,
                {"30.00000", "-2", "-60.00000"},
                " reaches multiple -2 of its 30.000° mundane arc, at -60.000°."},
        // The factor rounds half to even: 2.5 gives 2, 3.5 gives 4.
        ArcCase{
            30.0, 75.0, {"30.00000", "2", "75.00000"}, " reaches multiple 2 of its 30.000° mundane arc, at 75.000°."},
        ArcCase{30.0,
                105.0,
                {"30.00000", "4", "105.00000"},
                " reaches multiple 4 of its 30.000° mundane arc, at 105.000°."},
        // The multiple is rounded to five places before the sentence writes three: 14.2465 goes up.
        ArcCase{7.123456,
                14.2464999,
                {"7.12346", "2", "14.24650"},
                " reaches multiple 2 of its 7.123° mundane arc, at 14.247°."},
        // An arc of zero: the factor saturates instead of failing.
        ArcCase{0.0,
                10.0,
                {"0.00000", "2147483647", "10.00000"},
                " reaches multiple 2147483647 of its 0.000° mundane arc, at 10.000°."},
        ArcCase{0.0, 0.0, {"0.00000", "0", "0.00000"}, " reaches multiple 0 of its 0.000° mundane arc, at 0.000°."}),
    test::NamedBy<ArcCase>([](const ArcCase& c) { return NumberFormat::General(c.arc, Culture::Invariant()) + " times " + NumberFormat::General(c.arcMultiple / c.arc, Culture::Invariant()); }));

// Under a decimal comma the sentences read as the culture writes them, while the row keeps the
// one form every culture reads alike: the grid shows it in the reader's culture, and a
// workspace saved here must not read "1,50000" as 150000 elsewhere.
TEST(AspectFactoryCultureTest, DecimalCommaInSentencesNotInTheRow)
{
    // The scope covers both the building of the events and the reading of their sentences, so the
    // result does not show which of the two steps brings in the culture.
    CultureScope scope(DecimalCommaCulture());
    Event aspect = MundaneAspectEventFactory(ReferencePlane::Ecliptic)
                       .BuildEvent(When, Zone, EventType::MundaneAspect, Mars, MarsAt, 270.0, Saturn, SaturnAt);
    EXPECT_EQ(aspect.EventMetrics(),
              (Strings{"Mars", "15.38334", "15°Ari23'D", "1.23457", "1.50000", "0.71235", "270.00000", "Waning",
                       "90.00000", "Saturn", "105.40847", "15°Can24'R", "-2.00000", "9.87654", "-0.05123"}));
    EXPECT_EQ(aspect.EventDescription(),
              "Transiting Mars 15°Ari23'D forms a waning aspect of 90,000° to transiting Saturn 15°Can24'R.");

    Event arc = MundaneArcEventFactory(ReferencePlane::Ecliptic)
                    .BuildEvent(When, Zone, EventType::MundaneArc, Mars, MarsAt, 22.5, 67.5000049);
    EXPECT_EQ(Strings(arc.EventMetrics().begin() + 6, arc.EventMetrics().end()),
              (Strings{"22.50000", "3", "67.50000"}));
    // Both degree figures take the comma, while the factor is a whole number and reads the same in
    // either culture.
    EXPECT_EQ(arc.EventDescription(), "Mars 15°Ari23'D reaches multiple 3 of its 22,500° mundane arc, at 67,500°.");
}

}  // namespace
}  // namespace orbalt
