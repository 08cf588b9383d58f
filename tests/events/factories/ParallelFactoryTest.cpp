/*
 * Checks six factories that report parallels between bodies, each in a parallel and a
 * contra-parallel form. Shared positions go in, and the expected cells for each body are written
 * once and joined in the column order of the family. One table of cases drives three tests:
 * ecliptic columns, equatorial columns, and the row with its sentence. Separate tests then cover
 * the choice of the contra word, the declination wording, midpoint and separation arithmetic, and
 * the decimal comma. Because the constants are shared, changing one position means updating its
 * cells and the sentences that quote it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FactoryTestSupport.h"
#include "ParamNames.h"
#include "TestSupport.h"
#include "base/Culture.h"
#include "base/NumberFormat.h"
#include "events/factories/BalancedParallelEventFactory.h"
#include "events/factories/MidpointParallelEventFactory.h"
#include "events/factories/MundaneParallelEventFactory.h"
#include "events/factories/ParallelActivationEventFactory.h"
#include "events/factories/TransitingMidpointParallelEventFactory.h"
#include "events/factories/TransitingParallelEventFactory.h"

namespace orbalt {
namespace {

using namespace test;

// With Etc/UTC as the zone, the local time expected later is the same clock reading, 12:00.
const DateTimeUTC When(2024, 7, 1, 12, 0, 0.0);
const std::string Zone = "Etc/UTC";

// Venus at 20°30' Pisces and Jupiter at 10°15' Taurus: their near midpoint, across 0°, is
// 15.375 (15°22' Aries), where Mars stands retrograde; natal Moon at 15°24' Aries. Jupiter is
// north of the ecliptic for the parallels and south for the contra-parallels.
const BodyPosition VenusAt{3, 350.5, 1.2345649, 0.7283, 1.2, 0.0, 0.0};
// This latitude differs from that of Venus only in the sixth decimal place, so both are written
// 1.23456 in a row and 1.235 in a sentence. The sign of the latitude is the one difference between
// the two Jupiter constants.
const BodyPosition JupiterNorth{5, 40.25, 1.2345612, 5.2034567, 0.2, 0.0, 0.0};
const BodyPosition JupiterSouth{5, 40.25, -1.2345612, 5.2034567, 0.2, 0.0, 0.0};
// The negative speed is what puts the R after the sign position in MarsValues; the other bodies
// move forward and get a D.
const BodyPosition MarsAt{4, 15.375, 0.5, 1.1, -0.01, 0.0, 0.0};
// The latitude shows the two precisions in use: -4.98765 in the row and -4.988 in the sentences.
const BodyPosition NatalMoonAt{1, 15.40625, -4.9876549, 0.00257, 13.176, 0.0, 0.0};

// One body fills six cells: name, longitude, sign position with its direction letter, latitude,
// distance and speed. The header and kind blocks joined below must keep this order and length,
// because later tests index into the row by it.
const Strings VenusValues{"Venus", "350.50000", "20°Pis30'D", "1.23456", "0.72830", "1.20000"};
const Strings JupiterNorthValues{"Jupiter", "40.25000", "10°Tau15'D", "1.23456", "5.20346", "0.20000"};
const Strings JupiterSouthValues{"Jupiter", "40.25000", "10°Tau15'D", "-1.23456", "5.20346", "0.20000"};
const Strings MarsValues{"Mars", "15.37500", "15°Ari22'R", "0.50000", "1.10000", "-0.01000"};
const Strings NatalMoonValues{"Moon", "15.40625", "15°Ari24'D", "-4.98765", "0.00257", "13.17600"};
// A midpoint takes two cells and its sign position carries no direction letter. The value is half
// of the 49.75 degree arc added to Venus: 350.5 + 24.875 = 375.375, less 360 is 15.375.
const Strings MidpointValues{"15.37500", "15°Ari22'"};

// Two blocks of six and the interval make 13 columns. The value lists joined for the cases have no
// cell for the interval, so they are one shorter than their headers.
const Strings MundaneHeaders = Join({BlockHeaders("Inner Body"), BlockHeaders("Outer Body"), {"Event Interval"}});
// Also used for the transiting parallel family, whose columns have other headers but the same
// layout of two body blocks and the interval.
const std::vector<int> MundaneKinds = Join({BlockKinds, BlockKinds, {16}});
// The separation stands between the two bodies, at index 6, which pushes the outer body's block
// one place to the right.
const Strings BalancedHeaders =
    Join({BlockHeaders("Inner Body"), {"Separation"}, BlockHeaders("Outer Body"), {"Event Interval"}});
const std::vector<int> BalancedKinds = Join({BlockKinds, {1}, BlockKinds, {16}});
// As the column list of this family reads in full.
const Strings MidpointHeaders{"Inner Body",
                              "Inner Body Longitude",
                              "Inner Body Sign",
                              "Inner Body Latitude",
                              "Inner Body Distance",
                              "Inner Body Speed",
                              "Outer Body",
                              "Outer Body Longitude",
                              "Outer Body Sign",
                              "Outer Body Latitude",
                              "Outer Body Distance",
                              "Outer Body Speed",
                              "Transiting Body",
                              "Transiting Body Longitude",
                              "Transiting Body Sign",
                              "Transiting Body Latitude",
                              "Transiting Body Distance",
                              "Transiting Body Speed",
                              "Midpoint Longitude",
                              "Midpoint Sign",
                              "Event Interval"};
// Three blocks fill indexes 0 to 17, so the midpoint pair is at 18 and 19 and the interval at 20.
const std::vector<int> MidpointKinds = Join({BlockKinds, BlockKinds, BlockKinds, {2, 15, 16}});
const Strings ActivationHeaders =
    Join({BlockHeaders("Inner Body"), BlockHeaders("Outer Body"), BlockHeaders("Natal Body"), {"Event Interval"}});
const std::vector<int> ActivationKinds = Join({BlockKinds, BlockKinds, BlockKinds, {16}});
const Strings TransitingHeaders =
    Join({BlockHeaders("Transiting Body"), BlockHeaders("Natal Body"), {"Event Interval"}});
// Unlike the midpoint family above, the midpoint pair comes before the third body here, at indexes
// 12 and 13, and the natal block follows it.
const Strings TransitingMidpointHeaders = Join({BlockHeaders("Inner Body"),
                                                BlockHeaders("Outer Body"),
                                                {"Midpoint Longitude", "Midpoint Sign"},
                                                BlockHeaders("Natal Body"),
                                                {"Event Interval"}});
// Must follow the header order exactly: the pair 2, 15 sits between the second and third blocks,
// not at the end.
const std::vector<int> TransitingMidpointKinds = Join({BlockKinds, BlockKinds, {2, 15}, BlockKinds, {16}});

// Each entry holds a label, a column getter, a builder, the event type and its display name, the
// headers and kinds, the expected cells and the sentence. Join reads the constants above while
// this array is initialized, and objects at namespace scope in one file are initialized in the
// order they are defined, so the array has to stay below them. The builders capture nothing, as
// they use only namespace-scope objects.
const FamilyCase Cases[] = {
    {"MundaneParallel", ColumnsOf<MundaneParallelEventFactory>,
     [] {
         // The near-equal latitudes of the two bodies are written once in the sentence.
         return MundaneParallelEventFactory(ReferencePlane::Ecliptic)
             .BuildEvent(When, Zone, EventType::Parallel, Venus, VenusAt, Jupiter, JupiterNorth);
     },
     EventType::Parallel, "Parallel", MundaneHeaders, MundaneKinds, Join({VenusValues, JupiterNorthValues}),
     "Transiting Venus 20°Pis30'D is parallel to transiting Jupiter 10°Tau15'D (latitude: 1.235°)."},
    {"MundaneContraparallel", ColumnsOf<MundaneParallelEventFactory>,
     [] {
         // The latitude in the sentence is that of the outer body: it turns to -1.235 with
         // JupiterSouth while Venus stays north.
         return MundaneParallelEventFactory(ReferencePlane::Ecliptic)
             .BuildEvent(When, Zone, EventType::Contraparallel, Venus, VenusAt, Jupiter, JupiterSouth);
     },
     EventType::Contraparallel, "Contraparallel", MundaneHeaders, MundaneKinds, Join({VenusValues, JupiterSouthValues}),
     "Transiting Venus 20°Pis30'D is contra-parallel to transiting Jupiter 10°Tau15'D (latitude: -1.235°)."},

    {"BalancedParallel", ColumnsOf<BalancedParallelEventFactory>,
     [] {
         // The separation runs across 0°: 9.5 degrees from 350.5 to 360 and 40.25 beyond it, 49.75
         // in all. The row writes it with five places and the sentence with three.
         return BalancedParallelEventFactory(ReferencePlane::Ecliptic)
             .BuildEvent(When, Zone, EventType::BalancedParallel, Venus, VenusAt, Jupiter, JupiterNorth);
     },
     EventType::BalancedParallel, "Balanced Parallel", BalancedHeaders, BalancedKinds,
     Join({VenusValues, {"49.75000"}, JupiterNorthValues}),
     "Transiting Venus 20°Pis30'D forms a balanced parallel with transiting Jupiter 10°Tau15'D (separation: 49.750°, "
     "latitude: 1.235°)."},
    {"BalancedContraparallel", ColumnsOf<BalancedParallelEventFactory>,
     [] {
         return BalancedParallelEventFactory(ReferencePlane::Ecliptic)
             .BuildEvent(When, Zone, EventType::BalancedContraparallel, Venus, VenusAt, Jupiter, JupiterSouth);
     },
     EventType::BalancedContraparallel, "Balanced Contraparallel", BalancedHeaders, BalancedKinds,
     Join({VenusValues, {"49.75000"}, JupiterSouthValues}),
     "Transiting Venus 20°Pis30'D forms a balanced contra-parallel with transiting Jupiter 10°Tau15'D (separation: "
     "49.750°, latitude: -1.235°)."},

    {"MidpointParallel", ColumnsOf<MidpointParallelEventFactory>,
     [] {
         // Mars stands exactly on the midpoint, 15.375, so its longitude cell and the midpoint
         // cell read the same. The sentence still tells them apart, because only the one for Mars
         // has a direction letter.
         return MidpointParallelEventFactory(ReferencePlane::Ecliptic)
             .BuildEvent(When, Zone, EventType::MidpointParallel, Venus, VenusAt, Jupiter, JupiterNorth, Mars, MarsAt);
     },
     EventType::MidpointParallel, "Midpoint Parallel", MidpointHeaders, MidpointKinds,
     Join({VenusValues, JupiterNorthValues, MarsValues, MidpointValues}),
     "Transiting Venus 20°Pis30'D and Jupiter 10°Tau15'D form a parallel aspect while transiting Mars 15°Ari22'R is "
     "conjunct their near midpoint at 15°Ari22'."},
    {"MidpointContraparallel", ColumnsOf<MidpointParallelEventFactory>,
     [] {
         return MidpointParallelEventFactory(ReferencePlane::Ecliptic)
             .BuildEvent(When, Zone, EventType::MidpointContraparallel, Venus, VenusAt, Jupiter, JupiterSouth, Mars,
                         MarsAt);
     },
     EventType::MidpointContraparallel, "Midpoint Contraparallel", MidpointHeaders, MidpointKinds,
     Join({VenusValues, JupiterSouthValues, MarsValues, MidpointValues}),
     // No hyphen in the midpoint families.
     "Transiting Venus 20°Pis30'D and Jupiter 10°Tau15'D form a contraparallel aspect while transiting Mars "
     "15°Ari22'R is conjunct their near midpoint at 15°Ari22'."},

    {"ParallelActivation", ColumnsOf<ParallelActivationEventFactory>,
     [] {
         // Two latitudes appear in this sentence. The first belongs to the transiting pair and the
         // second to the natal body, which does not need to match it: 1.235 against -4.988.
         return ParallelActivationEventFactory(ReferencePlane::Ecliptic)
             .BuildEvent(When, Zone, EventType::ParallelActivation, Venus, VenusAt, Jupiter, JupiterNorth, Moon,
                         NatalMoonAt);
     },
     EventType::ParallelActivation, "Parallel Activation", ActivationHeaders, ActivationKinds,
     Join({VenusValues, JupiterNorthValues, NatalMoonValues}),
     "Transiting Venus 20°Pis30'D and Jupiter 10°Tau15'D (latitude: 1.235°) form a parallel aspect that activates "
     "natal Moon 15°Ari24'D (latitude: -4.988°)."},
    {"ContraparallelActivation", ColumnsOf<ParallelActivationEventFactory>,
     [] {
         // Only the first latitude changes sign from the case above; the natal body is the same.
         // This family writes the word with a hyphen.
         return ParallelActivationEventFactory(ReferencePlane::Ecliptic)
             .BuildEvent(When, Zone, EventType::ContraparallelActivation, Venus, VenusAt, Jupiter, JupiterSouth, Moon,
                         NatalMoonAt);
     },
     EventType::ContraparallelActivation, "Contraparallel Activation", ActivationHeaders, ActivationKinds,
     Join({VenusValues, JupiterSouthValues, NatalMoonValues}),
     "Transiting Venus 20°Pis30'D and Jupiter 10°Tau15'D (latitude: -1.235°) form a contra-parallel aspect that "
     "activates natal Moon 15°Ari24'D (latitude: -4.988°)."},

    {"TransitingParallel", ColumnsOf<TransitingParallelEventFactory>,
     [] {
         // The latitude quoted is that of the natal Moon, -4.988, and not the 1.235 of transiting
         // Venus.
         return TransitingParallelEventFactory(ReferencePlane::Ecliptic)
             .BuildEvent(When, Zone, EventType::TransitingParallel, Venus, VenusAt, Moon, NatalMoonAt);
     },
     EventType::TransitingParallel, "Transiting Parallel", TransitingHeaders, MundaneKinds,
     Join({VenusValues, NatalMoonValues}),
     "Transiting Venus 20°Pis30'D is parallel to natal Moon 15°Ari24'D (latitude: -4.988°)."},
    {"TransitingContraparallel", ColumnsOf<TransitingParallelEventFactory>,
     [] {
         return TransitingParallelEventFactory(ReferencePlane::Ecliptic)
             .BuildEvent(When, Zone, EventType::TransitingContraparallel, Venus, VenusAt, Moon, NatalMoonAt);
     },
     EventType::TransitingContraparallel, "Transiting Contraparallel", TransitingHeaders, MundaneKinds,
     Join({VenusValues, NatalMoonValues}),
     "Transiting Venus 20°Pis30'D is contra-parallel to natal Moon 15°Ari24'D (latitude: -4.988°)."},

    {"TransitingMidpointParallel", ColumnsOf<TransitingMidpointParallelEventFactory>,
     [] {
         // The natal Moon is at 15.40625 and the midpoint at 15.375, so the two sign positions in
         // the sentence differ: 15°24' with a letter for the Moon, 15°22' without one for the
         // midpoint.
         return TransitingMidpointParallelEventFactory(ReferencePlane::Ecliptic)
             .BuildEvent(When, Zone, EventType::TransitingMidpointParallel, Venus, VenusAt, Jupiter, JupiterNorth, Moon,
                         NatalMoonAt);
     },
     EventType::TransitingMidpointParallel, "Transiting Midpoint Parallel", TransitingMidpointHeaders,
     TransitingMidpointKinds, Join({VenusValues, JupiterNorthValues, MidpointValues, NatalMoonValues}),
     "Transiting Venus 20°Pis30'D and Jupiter 10°Tau15'D form a parallel aspect with their near midpoint at "
     "15°Ari22' activating natal Moon 15°Ari24'D."},
    {"TransitingMidpointContraparallel", ColumnsOf<TransitingMidpointParallelEventFactory>,
     [] {
         // The word has no hyphen here, as in the other midpoint family. Joining the wording of
         // all the families in one place would break these sentences.
         return TransitingMidpointParallelEventFactory(ReferencePlane::Ecliptic)
             .BuildEvent(When, Zone, EventType::TransitingMidpointContraparallel, Venus, VenusAt, Jupiter, JupiterSouth,
                         Moon, NatalMoonAt);
     },
     EventType::TransitingMidpointContraparallel, "Transiting Midpoint Contraparallel", TransitingMidpointHeaders,
     TransitingMidpointKinds, Join({VenusValues, JupiterSouthValues, MidpointValues, NatalMoonValues}),
     "Transiting Venus 20°Pis30'D and Jupiter 10°Tau15'D form a contraparallel aspect with their near midpoint at "
     "15°Ari22' activating natal Moon 15°Ari24'D."},
};

// Carries no state of its own. The three tests below run once for each of the 12 entries, and each
// takes what it needs from the same entry.
class ParallelFactoryTest : public testing::TestWithParam<FamilyCase> {};

TEST_P(ParallelFactoryTest, ColumnsOnTheEclipticPlane) { ExpectEclipticColumns(GetParam()); }

TEST_P(ParallelFactoryTest, AngleHeadersFollowTheEquatorialPlane) { ExpectEquatorialColumns(GetParam()); }

TEST_P(ParallelFactoryTest, BuildsRowAndSentence) { ExpectFamilyRow(GetParam(), When, test::Local(2024, 7, 1, 12, 0)); }

// Labels come from the Name field, which GoogleTest requires to be unique within the suite and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Families, ParallelFactoryTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<FamilyCase>& info) { return info.param.Name; });

// Each factory compares the given type with its own parallel type and uses the contra word for
// anything else; neither the latitudes nor other families' parallel types are consulted.
TEST(ParallelFactoryWordTest, AnyTypeButTheParallelOneGivesTheContraWord)
{
    // Jupiter is north here, so both latitudes are positive, yet the sentence says contra-parallel
    // because TransitingParallel is not this family's type.
    Event mundane = MundaneParallelEventFactory(ReferencePlane::Ecliptic)
                        .BuildEvent(When, Zone, EventType::TransitingParallel, Venus, VenusAt, Jupiter, JupiterNorth);
    EXPECT_EQ(mundane.EventDescription(),
              "Transiting Venus 20°Pis30'D is contra-parallel to transiting Jupiter 10°Tau15'D (latitude: 1.235°).");
    // The type is stored as it was given, not replaced by the type that the wording suggests.
    EXPECT_EQ(mundane.EventType(), EventType::TransitingParallel);

    // The plain parallel type is not the midpoint family's parallel type.
    Event midpoint =
        TransitingMidpointParallelEventFactory(ReferencePlane::Ecliptic)
            .BuildEvent(When, Zone, EventType::Parallel, Venus, VenusAt, Jupiter, JupiterNorth, Moon, NatalMoonAt);
    // The leading words and the spaces keep the search from matching a sentence that says "form a
    // parallel aspect".
    EXPECT_NE(midpoint.EventDescription().find(" form a contraparallel aspect "), std::string::npos);
}

TEST(ParallelFactoryEquatorialTest, HeadersAndSentencesNameDeclination)
{
    MidpointParallelEventFactory midpoint(ReferencePlane::Equatorial);
    // A fatal check, so that a shorter column list ends the test here instead of letting the
    // indexes below run past the end.
    ASSERT_EQ(midpoint.Metrics().size(), 21u);
    EXPECT_EQ(midpoint.Metrics()[1].Header, "Inner Body Right Asc");
    EXPECT_EQ(midpoint.Metrics()[3].Header, "Inner Body Declination");
    // Index 18 is the first column after the three body blocks.
    EXPECT_EQ(midpoint.Metrics()[18].Header, "Midpoint Right Asc");

    // On this plane the positions carry right ascension and declination.
    Event activation = ParallelActivationEventFactory(ReferencePlane::Equatorial)
                           .BuildEvent(When, Zone, EventType::ParallelActivation, Venus, VenusAt, Jupiter, JupiterNorth,
                                       Moon, NatalMoonAt);
    // The same numbers give the same cells as on the ecliptic plane. The factory does not convert
    // coordinates; the plane changes the wording of headers and sentences, so a caller must pass
    // positions that already belong to it.
    EXPECT_EQ(activation.EventMetrics(), Join({VenusValues, JupiterNorthValues, NatalMoonValues}));
    EXPECT_EQ(activation.EventDescription(),
              "Transiting Venus 20°Pis30'D and Jupiter 10°Tau15'D (declination: 1.235°) form a parallel aspect that "
              "activates natal Moon 15°Ari24'D (declination: -4.988°).");

    Event transiting = TransitingParallelEventFactory(ReferencePlane::Equatorial)
                           .BuildEvent(When, Zone, EventType::TransitingParallel, Venus, VenusAt, Moon, NatalMoonAt);
    EXPECT_EQ(transiting.EventDescription(),
              "Transiting Venus 20°Pis30'D is parallel to natal Moon 15°Ari24'D (declination: -4.988°).");
}

// The first two fields are the longitudes put into the event, and the last two are the exact texts
// expected in the midpoint cells.
struct MidpointCase {
    double inner;
    double outer;
    const char* midpoint;
    const char* sign;
};

class MidpointValueTest : public testing::TestWithParam<MidpointCase> {};

// Only the longitudes vary: they are written into copies of the shared positions, so latitude,
// distance and speed stay fixed and the constants are untouched for other tests.
TEST_P(MidpointValueTest, MidpointColumnsAndSentence)
{
    const MidpointCase& c = GetParam();
    BodyPosition inner = VenusAt;
    inner.Longitude = c.inner;
    BodyPosition outer = JupiterNorth;
    outer.Longitude = c.outer;
    Event event = TransitingMidpointParallelEventFactory(ReferencePlane::Ecliptic)
                      .BuildEvent(When, Zone, EventType::TransitingMidpointParallel, Venus, inner, Jupiter, outer, Moon,
                                  NatalMoonAt);
    // Twenty cells are the 21 columns without the interval. The check is fatal because the indexes
    // below depend on it.
    ASSERT_EQ(event.EventMetrics().size(), 20u);
    // Two blocks of six cells come first, so the midpoint longitude is at 12 and its sign position
    // at 13.
    EXPECT_EQ(event.EventMetrics()[12], c.midpoint);
    EXPECT_EQ(event.EventMetrics()[13], c.sign);
    // The text on both sides of the sign position is part of the search, which shows that no
    // direction letter follows it.
    EXPECT_NE(event.EventDescription().find(std::string(" near midpoint at ") + c.sign + " activating"),
              std::string::npos);
}

// For opposite bodies the order decides the side: 0 + 270 is 270, while 180 + 270 is 450, less 360
// is 90. For other pairs the order makes no difference, as 340 with 20 and 20 with 340 both give
// 0. In the last pair 130.25 is 10.25 degrees past the start of Leo at 120, hence 10°15'. Labels
// join both longitudes, since one alone would not be unique.
INSTANTIATE_TEST_SUITE_P(
    Midpoints, MidpointValueTest,
    testing::Values(
        // Exactly opposite: the inner longitude plus 270.
        MidpointCase{0.0, 180.0, "270.00000", "00°Cap00'"}, MidpointCase{180.0, 0.0, "90.00000", "00°Can00'"},
        // Taken between the written longitudes: 359.999996 is written 0, so this pair is opposite too.
        MidpointCase{359.999996, 180.0, "270.00000", "00°Cap00'"},
        // Across 0 on the short arc, either way round.
        MidpointCase{340.0, 20.0, "0.00000", "00°Ari00'"}, MidpointCase{20.0, 340.0, "0.00000", "00°Ari00'"},
        MidpointCase{100.0, 160.5, "130.25000", "10°Leo15'"}),
    test::NamedBy<MidpointCase>([](const MidpointCase& c) { return NumberFormat::General(c.inner, Culture::Invariant()) + " " + NumberFormat::General(c.outer, Culture::Invariant()); }));

// The plain difference between 350 and 10 is 340, so the expected 20 is 360 - 340. This pair has
// the inner body just past 0° and the outer just before it, the reverse of the shared positions.
TEST(BalancedParallelFactoryTest, SeparationIsTheShorterArc)
{
    BodyPosition inner = VenusAt;
    inner.Longitude = 10.0;
    BodyPosition outer = JupiterSouth;
    outer.Longitude = 350.0;
    Event event = BalancedParallelEventFactory(ReferencePlane::Ecliptic)
                      .BuildEvent(When, Zone, EventType::BalancedContraparallel, Venus, inner, Jupiter, outer);
    // Index 6 is the cell right after the inner body's block.
    EXPECT_EQ(event.EventMetrics()[6], "20.00000");
    EXPECT_EQ(event.EventDescription(), "Transiting Venus 10°Ari00'D forms a balanced contra-parallel with transiting "
                                        "Jupiter 20°Pis00'D (separation: 20.000°, latitude: -1.235°).");
}

// Under a decimal comma the row keeps the one form every culture reads alike (the grid shows
// it with the reader's separator); a sentence reads as the culture writes it.
TEST(ParallelFactoryCultureTest, DecimalCommaInSentencesNotInTheRows)
{
    // Has to come before the events are built, since no culture is passed to the factories.
    CultureScope scope(DecimalCommaCulture());
    Event balanced = BalancedParallelEventFactory(ReferencePlane::Ecliptic)
                         .BuildEvent(When, Zone, EventType::BalancedParallel, Venus, VenusAt, Jupiter, JupiterNorth);
    // The cells are identical to those of the BalancedParallel case. Only the sentence below takes
    // the comma, in both the separation and the latitude.
    EXPECT_EQ(balanced.EventMetrics(),
              (Strings{"Venus", "350.50000", "20°Pis30'D", "1.23456", "0.72830", "1.20000", "49.75000", "Jupiter",
                       "40.25000", "10°Tau15'D", "1.23456", "5.20346", "0.20000"}));
    EXPECT_EQ(balanced.EventDescription(), "Transiting Venus 20°Pis30'D forms a balanced parallel with transiting "
                                           "Jupiter 10°Tau15'D (separation: 49,750°, latitude: 1,235°).");

    Event midpoint =
        MidpointParallelEventFactory(ReferencePlane::Ecliptic)
            .BuildEvent(When, Zone, EventType::MidpointParallel, Venus, VenusAt, Jupiter, JupiterNorth, Mars, MarsAt);
    // Skips the three body blocks and compares everything after them, which also shows that the
    // row ends with the midpoint pair and has no interval cell.
    EXPECT_EQ(Strings(midpoint.EventMetrics().begin() + 18, midpoint.EventMetrics().end()),
              (Strings{"15.37500", "15°Ari22'"}));
}

}  // namespace
}  // namespace orbalt
