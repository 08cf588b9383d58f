/*
 * Checks six eclipse factories, solar and lunar each in a plain, a hotspot and an activation form.
 * The column cases compare headings and kinds under both reference planes; the row cases build an
 * event from typed values and compare its type, texts and sentence through ExpectRow. Numbers
 * enter as doubles, so these tests also fix how they are rounded, how a zodiac sign is derived and
 * how the angle to a natal body is worded. The last tests cover local time, the unfilled interval
 * column and a culture with a decimal comma.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FactoryTestSupport.h"
#include "TestSupport.h"
#include "base/Culture.h"
#include "events/factories/LunarEclipseActivationEventFactory.h"
#include "events/factories/LunarEclipseEventFactory.h"
#include "events/factories/LunarEclipseHotspotEventFactory.h"
#include "events/factories/SolarEclipseActivationEventFactory.h"
#include "events/factories/SolarEclipseEventFactory.h"
#include "events/factories/SolarEclipseHotspotEventFactory.h"

namespace orbalt {
namespace {

// Every expected text below is worked out by hand from the column and sentence rules.

using namespace test;

// Passed as series or member number when there is no Saros data; both then read "Unknown" in the
// row. It must equal the value the factories test for, otherwise the number itself would be
// written.
constexpr int NoSaros = -99999999;

struct EclipseColumnCase {
    const char* name;
    // Takes the plane as an argument, so a single case can ask the same factory for both column
    // sets.
    std::function<std::vector<EventMetric>(ReferencePlane)> columns;
    std::vector<std::string> ecliptic;
    std::vector<std::string> equatorial;
    // One list for both planes: a change of plane renames coordinate columns but must not alter
    // their kinds.
    std::vector<int> kinds;
};

class EclipseFactoryColumnTest : public testing::TestWithParam<EclipseColumnCase> {};

TEST_P(EclipseFactoryColumnTest, ColumnsFollowTheReferencePlane)
{
    const EclipseColumnCase& c = GetParam();
    EXPECT_EQ(Headers(c.columns(ReferencePlane::Ecliptic)), c.ecliptic);
    EXPECT_EQ(Headers(c.columns(ReferencePlane::Equatorial)), c.equatorial);
    EXPECT_EQ(Kinds(c.columns(ReferencePlane::Ecliptic)), c.kinds);
    EXPECT_EQ(Kinds(c.columns(ReferencePlane::Equatorial)), c.kinds);
}

// Solar and lunar factories are expected to give the same columns, so the heading lists are shared
// between them. Changing a heading in one factory alone therefore breaks its case here.
const std::vector<std::string> PlainEcliptic{"Eclipse Type",      "Saros Series", "Member Number",
                                             "Eclipse Longitude", "Eclipse Sign", "Eclipse Latitude",
                                             "Event Interval"};
const std::vector<std::string> PlainEquatorial{"Eclipse Type",      "Saros Series", "Member Number",
                                               "Eclipse Right Asc", "Eclipse Sign", "Eclipse Declination",
                                               "Event Interval"};
const std::vector<int> PlainKinds{8, 9, 9, 2, 15, 12, 16};
// The plain columns with two more set in before Event Interval. The hotspot has a coordinate and a
// sign but no latitude, so the kinds list likewise gains just 2 and 15.
const std::vector<std::string> HotspotEcliptic{"Eclipse Type",      "Saros Series", "Member Number",
                                               "Eclipse Longitude", "Eclipse Sign", "Eclipse Latitude",
                                               "Hotspot Longitude", "Hotspot Sign", "Event Interval"};
const std::vector<std::string> HotspotEquatorial{"Eclipse Type",      "Saros Series", "Member Number",
                                                 "Eclipse Right Asc", "Eclipse Sign", "Eclipse Declination",
                                                 "Hotspot Right Asc", "Hotspot Sign", "Event Interval"};
const std::vector<int> HotspotKinds{8, 9, 9, 2, 15, 12, 2, 15, 16};
// After the six eclipse columns come three for the angle, six for the natal body and Event
// Interval, 16 in all. The natal columns follow the plane like those of the eclipse, while
// distance and speed keep their headings.
const std::vector<std::string> ActivationEcliptic{
    "Eclipse Type", "Saros Series",         "Member Number", "Eclipse Longitude",   "Eclipse Sign",
    "Eclipse Latitude", "Cycle Angle",      "Phase",         "Separation",          "Natal Body",
    "Natal Body Longitude", "Natal Body Sign", "Natal Body Latitude", "Natal Body Distance", "Natal Body Speed",
    "Event Interval"};
const std::vector<std::string> ActivationEquatorial{
    "Eclipse Type", "Saros Series",         "Member Number", "Eclipse Right Asc",      "Eclipse Sign",
    "Eclipse Declination", "Cycle Angle",   "Phase",         "Separation",             "Natal Body",
    "Natal Body Right Asc", "Natal Body Sign", "Natal Body Declination", "Natal Body Distance", "Natal Body Speed",
    "Event Interval"};
const std::vector<int> ActivationKinds{8, 9, 9, 2, 15, 12, 1, 10, 1, 4, 2, 15, 12, 5, 3, 16};

// ColumnsOf is instantiated once per factory, which gives the six classes a common signature that
// fits the std::function in the case.
INSTANTIATE_TEST_SUITE_P(
    Eclipses, EclipseFactoryColumnTest,
    testing::Values(
        EclipseColumnCase{"Solar", ColumnsOf<SolarEclipseEventFactory>, PlainEcliptic, PlainEquatorial, PlainKinds},
        EclipseColumnCase{"Lunar", ColumnsOf<LunarEclipseEventFactory>, PlainEcliptic, PlainEquatorial, PlainKinds},
        EclipseColumnCase{"SolarHotspot", ColumnsOf<SolarEclipseHotspotEventFactory>, HotspotEcliptic,
                          HotspotEquatorial, HotspotKinds},
        EclipseColumnCase{"LunarHotspot", ColumnsOf<LunarEclipseHotspotEventFactory>, HotspotEcliptic,
                          HotspotEquatorial, HotspotKinds},
        EclipseColumnCase{"SolarActivation", ColumnsOf<SolarEclipseActivationEventFactory>, ActivationEcliptic,
                          ActivationEquatorial, ActivationKinds},
        EclipseColumnCase{"LunarActivation", ColumnsOf<LunarEclipseActivationEventFactory>, ActivationEcliptic,
                          ActivationEquatorial, ActivationKinds}),
    [](const testing::TestParamInfo<EclipseColumnCase>& info) { return std::string(info.param.name); });

class EclipseFactoryRowTest : public testing::TestWithParam<TypedRowCase> {};

TEST_P(EclipseFactoryRowTest, WritesTheRowAndTheSentence)
{
    const TypedRowCase& c = GetParam();
    ExpectRow(c.Build(), c);
}

// One moment serves the solar and the lunar cases alike, since the factories take the time as
// given and the eclipse sentences quote no date. The local static is built on the first call, so
// it does not depend on the order in which globals are set up.
const DateTimeUTC& Greatest()
{
    static const DateTimeUTC time(2026, 8, 12, 17, 46, 0.0);
    return time;
}

// A named function because two tests need the same event: the row case under the default culture
// and the decimal comma test, which must build it inside its own scope. The angle is passed in to
// match the positions, 162.575 - 72.575 = 90. The speed 0.9567891 is written as 0.95679, so digits
// are rounded and not cut off.
Event PartialLunarSquareSun()
{
    return LunarEclipseActivationEventFactory(ReferencePlane::Ecliptic)
        .BuildEvent(Greatest(), "Etc/UTC", EventType::LunarEclipseActivation, LunarEclipseType::Partial, 128, 40,
                    162.575, -0.41, 90.0, Sun, Position(72.575, 0.00004, 1.0161234, 0.9567891));
}

INSTANTIATE_TEST_SUITE_P(
    Eclipses, EclipseFactoryRowTest,
    testing::Values(
        TypedRowCase{"TotalSolar",
                     [] {
                         // 145.8 lies 25.8 degrees into Leo, which starts at 120, and 0.8 of a
                         // degree is 48 minutes: 25°Leo48'.
                         return SolarEclipseEventFactory(ReferencePlane::Ecliptic)
                             .BuildEvent(Greatest(), "Etc/UTC", EventType::SolarEclipse, SolarEclipseType::Total, 145,
                                         22, 145.8, 0.5);
                     },
                     EventType::SolarEclipse,
                     "Solar Eclipse",
                     {"Total", "145", "22", "145.80000", "25°Leo48'", "0.50000"},
                     "A total solar eclipse (Saros 145) occurs at 25°Leo48'."},
        // No Saros data; a longitude a hair below 360 is written as 0 and sits at 0° Aries.
        TypedRowCase{"AnnularSolarWithoutSaros",
                     [] {
                         // The sign is taken from the rounded longitude. Cutting the raw
                         // 359.999996 down to whole minutes would give 29°Pis59' beside a
                         // coordinate of 0.00000, and the two columns would contradict each other.
                         // The case also needs "An" before "annular".
                         return SolarEclipseEventFactory(ReferencePlane::Ecliptic)
                             .BuildEvent(Greatest(), "Etc/UTC", EventType::SolarEclipse, SolarEclipseType::Annular,
                                         NoSaros, NoSaros, 359.999996, -0.25);
                     },
                     EventType::SolarEclipse,
                     "Solar Eclipse",
                     {"Annular", "Unknown", "Unknown", "0.00000", "00°Ari00'", "-0.25000"},
                     "An annular solar eclipse (Saros Unknown) occurs at 00°Ari00'."},
        TypedRowCase{"HybridSolar",
                     [] {
                         // A longitude of exactly 30 belongs to the next sign, 00°Tau00', not to
                         // the end of Aries. The declination 1.2345649 must be rounded in one
                         // step: going through six decimals would give 1.234565 and then 1.23457.
                         return SolarEclipseEventFactory(ReferencePlane::Equatorial)
                             .BuildEvent(Greatest(), "Etc/UTC", EventType::SolarEclipse, SolarEclipseType::Hybrid, 129,
                                         51, 30.0, 1.2345649);
                     },
                     EventType::SolarEclipse,
                     "Solar Eclipse",
                     {"Hybrid", "129", "51", "30.00000", "00°Tau00'", "1.23456"},
                     "A hybrid solar eclipse (Saros 129) occurs at 00°Tau00'."},
        TypedRowCase{"PenumbralLunar",
                     [] {
                         // 222.125 is 12.125 degrees into Scorpio, and 0.125 of a degree is 7.5
                         // minutes. The expected text has 07', so a part of a minute is dropped
                         // and not rounded up, unlike the last digit of the coordinates.
                         return LunarEclipseEventFactory(ReferencePlane::Equatorial)
                             .BuildEvent(Greatest(), "America/New_York", EventType::LunarEclipse,
                                         LunarEclipseType::Penumbral, 147, 9, 222.125, -1.0);
                     },
                     EventType::LunarEclipse,
                     "Lunar Eclipse",
                     {"Penumbral", "147", "9", "222.12500", "12°Sco07'", "-1.00000"},
                     "A penumbral lunar eclipse (Saros 147) occurs at 12°Sco07'."},
        TypedRowCase{"AnnularSolarOnAHotspot",
                     [] {
                         // The last argument is the hotspot's longitude, separate from the eclipse
                         // at 30.25. The quarter degree between them stays visible in both signs,
                         // 15' against 00', so exchanging the two arguments would fail.
                         return SolarEclipseHotspotEventFactory(ReferencePlane::Ecliptic)
                             .BuildEvent(Greatest(), "Etc/UTC", EventType::SolarEclipseHotspot,
                                         SolarEclipseType::Annular, 141, 23, 30.25, 0.0, 30.0);
                     },
                     EventType::SolarEclipseHotspot,
                     "Solar Eclipse Hotspot",
                     {"Annular", "141", "23", "30.25000", "00°Tau15'", "0.00000", "30.00000", "00°Tau00'"},
                     "An annular solar eclipse at 00°Tau15' (Saros 141), activates the critical degree at 00°Tau00'."},
        // An unknown member number shows only in its column; the series is known here.
        TypedRowCase{"TotalLunarOnAHotspot",
                     [] {
                         // The hotspot's longitude goes through the same rounding as an eclipse's:
                         // 359.999996 becomes 0.00000 and 00°Ari00'.
                         return LunarEclipseHotspotEventFactory(ReferencePlane::Equatorial)
                             .BuildEvent(Greatest(), "Etc/UTC", EventType::LunarEclipseHotspot, LunarEclipseType::Total,
                                         132, NoSaros, 180.125, -0.3, 359.999996);
                     },
                     EventType::LunarEclipseHotspot,
                     "Lunar Eclipse Hotspot",
                     {"Total", "132", "Unknown", "180.12500", "00°Lib07'", "-0.30000", "0.00000", "00°Ari00'"},
                     "A total lunar eclipse at 00°Lib07' (Saros 132), activates the critical degree at 00°Ari00'."},
        TypedRowCase{"PartialLunarSquareNatalSun",
                     PartialLunarSquareSun,
                     EventType::LunarEclipseActivation,
                     "Lunar Eclipse Activation",
                     {"Partial", "128", "40", "162.57500", "12°Vir34'", "-0.41000", "90.00000", "Waxing", "90.00000",
                      "Sun", "72.57500", "12°Gem34'D", "0.00004", "1.01612", "0.95679"},
                     "A partial lunar eclipse at 12°Vir34' (Saros 128) forms a waxing aspect of 90.000° to natal Sun "
                     "12°Gem34'D."},
        // The eclipse 90 degrees behind a retrograde natal Mercury.
        TypedRowCase{"TotalSolarWaningSquare",
                     [] {
                         // 145.8 - 235.8 is -90, given as the full-circle angle 270. Beyond 180
                         // the aspect is waning and the separation is the shorter way round, 360 -
                         // 270 = 90. The negative speed puts the R after the natal sign; eclipse
                         // signs carry no such suffix.
                         return SolarEclipseActivationEventFactory(ReferencePlane::Ecliptic)
                             .BuildEvent(Greatest(), "Etc/UTC", EventType::SolarEclipseActivation,
                                         SolarEclipseType::Total, 145, 22, 145.8, 0.5, 270.0, Mercury,
                                         Position(235.8, -2.5, 0.65, -0.75));
                     },
                     EventType::SolarEclipseActivation,
                     "Solar Eclipse Activation",
                     {"Total", "145", "22", "145.80000", "25°Leo48'", "0.50000", "270.00000", "Waning", "90.00000",
                      "Mercury", "235.80000", "25°Sco48'R", "-2.50000", "0.65000", "-0.75000"},
                     "A total solar eclipse at 25°Leo48' (Saros 145) forms a waning aspect of 90.000° to natal Mercury "
                     "25°Sco48'R."},
        TypedRowCase{"AnnularSolarConjunction",
                     [] {
                         // At exactly 0 the phase is "New" and the sentence drops the word waxing
                         // or waning, which also turns "a" into "an" before "aspect". Row and
                         // sentence differ in precision: 0.00000 against 0.000°.
                         return SolarEclipseActivationEventFactory(ReferencePlane::Equatorial)
                             .BuildEvent(Greatest(), "Etc/UTC", EventType::SolarEclipseActivation,
                                         SolarEclipseType::Annular, 141, 23, 30.25, 0.0, 0.0, Moon,
                                         Position(30.25, 4.9, 0.0026, 12.5));
                     },
                     EventType::SolarEclipseActivation,
                     "Solar Eclipse Activation",
                     {"Annular", "141", "23", "30.25000", "00°Tau15'", "0.00000", "0.00000", "New", "0.00000", "Moon",
                      "30.25000", "00°Tau15'D", "4.90000", "0.00260", "12.50000"},
                     "An annular solar eclipse at 00°Tau15' (Saros 141) forms an aspect of 0.000° to natal Moon "
                     "00°Tau15'D."},
        // The written angle rounds to 0 ("New"), while the wording follows the raw angle.
        TypedRowCase{"AngleJustBelowAFullTurn",
                     [] {
                         // The raw separation is 360 - 359.999996 = 0.000004 and is written as
                         // zero. Wording the aspect from the rounded angle would lose "waning" and
                         // make the sentence equal to that of an exact conjunction.
                         return SolarEclipseActivationEventFactory(ReferencePlane::Ecliptic)
                             .BuildEvent(Greatest(), "Etc/UTC", EventType::SolarEclipseActivation,
                                         SolarEclipseType::Partial, 150, 3, 30.25, 1.1, 359.999996, Moon,
                                         Position(30.250004, -1.0, 0.0025, 13.0));
                     },
                     EventType::SolarEclipseActivation,
                     "Solar Eclipse Activation",
                     {"Partial", "150", "3", "30.25000", "00°Tau15'", "1.10000", "0.00000", "New", "0.00000", "Moon",
                      "30.25000", "00°Tau15'D", "-1.00000", "0.00250", "13.00000"},
                     "A partial solar eclipse at 00°Tau15' (Saros 150) forms a waning aspect of 0.000° to natal Moon "
                     "00°Tau15'D."},
        TypedRowCase{"PenumbralLunarOpposition",
                     [] {
                         // 180 is the other angle without a direction: the phase is "Full", the
                         // sentence says "forms an aspect", and the separation stays at its
                         // largest value, 180.
                         return LunarEclipseActivationEventFactory(ReferencePlane::Ecliptic)
                             .BuildEvent(Greatest(), "Etc/UTC", EventType::LunarEclipseActivation,
                                         LunarEclipseType::Penumbral, 147, 9, 222.125, -1.0, 180.0, Sun,
                                         Position(42.125, 0.0, 1.0, 1.0));
                     },
                     EventType::LunarEclipseActivation,
                     "Lunar Eclipse Activation",
                     {"Penumbral", "147", "9", "222.12500", "12°Sco07'", "-1.00000", "180.00000", "Full", "180.00000",
                      "Sun", "42.12500", "12°Tau07'D", "0.00000", "1.00000", "1.00000"},
                     "A penumbral lunar eclipse at 12°Sco07' (Saros 147) forms an aspect of 180.000° to natal Sun "
                     "12°Tau07'D."}),
    [](const testing::TestParamInfo<TypedRowCase>& info) { return std::string(info.param.Name); });

// Covers what the row cases leave out: both forms of the event's time, and the gap between columns
// and values.
TEST(EclipseFactoryTest, EventCarriesLocalTimeAndLeavesTheIntervalOpen)
{
    LunarEclipseHotspotEventFactory factory(ReferencePlane::Ecliptic);
    Event event = factory.BuildEvent(Greatest(), "America/New_York", EventType::LunarEclipseHotspot,
                                     LunarEclipseType::Total, 132, 30, 180.125, -0.3, 180.0);
    EXPECT_EQ(event.DateTimeUtc(), Greatest());
    EXPECT_EQ(event.DateTime(), LocalDateTime::FromFields(2026, 8, 12, 13, 46, 0));  // EDT, UTC-4
    // The factory lists Event Interval as its last column but supplies no value for it. Code that
    // pairs values with columns by index must therefore expect the row to be one shorter, here 8
    // values against 9 columns.
    EXPECT_EQ(event.EventMetrics().size() + 1, factory.Metrics().size());
}

// Under a decimal comma the row keeps the one form every culture reads alike (the grid shows
// it with the reader's separator); a sentence reads as the culture writes it.
TEST(EclipseFactoryTest, DecimalCommaCultureWritesTheSentenceWithACommaAndTheRowInTheStoredForm)
{
    // Opened before the events are built and kept until the end, so a number formatted with the
    // current culture during the build would put a comma into the row.
    CultureScope scope(DecimalCommaCulture());

    Event activation = PartialLunarSquareSun();
    EXPECT_EQ(activation.EventMetrics(),
              (std::vector<std::string>{"Partial", "128", "40", "162.57500", "12°Vir34'", "-0.41000", "90.00000",
                                        "Waxing", "90.00000", "Sun", "72.57500", "12°Gem34'D", "0.00004", "1.01612",
                                        "0.95679"}));
    // Of the numbers in this sentence the separation is the one with decimals, so the comma
    // appears there; the Saros number and the signs read the same in both cultures.
    EXPECT_EQ(activation.EventDescription(),
              "A partial lunar eclipse at 12°Vir34' (Saros 128) forms a waxing aspect of 90,000° to natal Sun "
              "12°Gem34'D.");

    Event plain = SolarEclipseEventFactory(ReferencePlane::Ecliptic)
                      .BuildEvent(Greatest(), "Etc/UTC", EventType::SolarEclipse, SolarEclipseType::Total, 145, 22,
                                  25.8, 0.5);
    // Index 3 is the eclipse longitude, after type, series and member number. It shows that a
    // plain eclipse row keeps the decimal point too, not just an activation row.
    EXPECT_EQ(plain.EventMetrics()[3], "25.80000");
}

}  // namespace
}  // namespace orbalt
