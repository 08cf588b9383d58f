/*
 * Checks the events for figures made of three bodies, in a plain form and in a form that also
 * activates a natal body. One fixed triad and its three directed angles go through eight factories
 * by way of the Plain and Activating helpers, so the families are expected to differ in event type
 * and sentence, and the two forms in the natal block. Each entry of Cases gets the same three
 * checks of ecliptic columns, equatorial headers, and row with sentence. Separate tests cover how
 * a directed angle is folded into a separation and what a decimal comma leaves unchanged.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FactoryTestSupport.h"
#include "ParamNames.h"
#include "TestSupport.h"
#include "base/Culture.h"
#include "base/NumberFormat.h"
#include "events/factories/GrandTrineActivationEventFactory.h"
#include "events/factories/GrandTrineEventFactory.h"
#include "events/factories/StelliumActivationEventFactory.h"
#include "events/factories/StelliumEventFactory.h"
#include "events/factories/TSquareActivationEventFactory.h"
#include "events/factories/TSquareEventFactory.h"
#include "events/factories/YodActivationEventFactory.h"
#include "events/factories/YodEventFactory.h"

namespace orbalt {
namespace {

using namespace test;

// 2024-07-01 12:00 UTC is 08:00 in New York (daylight time).
const DateTimeUTC When(2024, 7, 1, 12, 0, 0.0);
const std::string Zone = "America/New_York";

// A grand trine a little off exact: Sun 10°15' Aries, Mars 10°30' Leo, Jupiter retrograde at
// 10°15' Sagittarius; natal Saturn retrograde at 10°07' Gemini. The angles are those of body 1
// from body 2, body 2 from body 3 and body 3 from body 1.
const BodyPosition SunAt{0, 10.25, 0.0001, 0.99123456, 0.98564, 0.0, 0.0};
const BodyPosition MarsAt{4, 130.5, 1.5, 1.4, 0.65, 0.0, 0.0};
const BodyPosition JupiterAt{5, 250.25, -0.75, 4.9, -0.1, 0.0, 0.0};
// Gemini starts at 60, so 70.125 is 10.125° into it; 0.125 times 60 is 7.5 minutes, cut to 07'.
// The negative speed makes it retrograde.
const BodyPosition NatalSaturnAt{6, 70.125, 2.1, 8.5, -0.03, 0.0, 0.0};
constexpr double Angle12 = 239.75;
constexpr double Angle23 = 240.25;
constexpr double Angle31 = 240.0;

// Seven texts for each body: six of its own, then its separation from the next body in the ring,
// with the third leading back to the first. The separations stand at 6, 13 and 20.
const Strings TriadValues{"Sun",     "10.25000",  "10°Ari15'D", "0.00010",  "0.99123", "0.98564",  "120.25000",
                          "Mars",    "130.50000", "10°Leo30'D", "1.50000",  "1.40000", "0.65000",  "119.75000",
                          "Jupiter", "250.25000", "10°Sag15'R", "-0.75000", "4.90000", "-0.10000", "120.00000"};
const Strings NatalSaturnValues{"Saturn", "70.12500", "10°Gem07'R", "2.10000", "8.50000", "-0.03000"};
// The list of bodies as it stands inside the sentences, shared by the plain and the activation
// wordings.
const std::string Triad = "Sun 10°Ari15'D, Mars 10°Leo30'D, and Jupiter 10°Sag15'R";

// As the activation column list reads in full; the plain list lacks the six natal columns.
const Strings ActivationHeaders{"Body1",
                                "Body1 Longitude",
                                "Body1 Sign",
                                "Body1 Latitude",
                                "Body1 Distance",
                                "Body1 Speed",
                                "Separation Body(1-2)",
                                "Body2",
                                "Body2 Longitude",
                                "Body2 Sign",
                                "Body2 Latitude",
                                "Body2 Distance",
                                "Body2 Speed",
                                "Separation Body(2-3)",
                                "Body3",
                                "Body3 Longitude",
                                "Body3 Sign",
                                "Body3 Latitude",
                                "Body3 Distance",
                                "Body3 Speed",
                                "Separation Body(3-1)",
                                "Natal Body",
                                "Natal Body Longitude",
                                "Natal Body Sign",
                                "Natal Body Latitude",
                                "Natal Body Distance",
                                "Natal Body Speed",
                                "Event Interval"};
// Parallel to ActivationHeaders, 28 entries each: three groups of seven, six for the natal body
// and one for the interval. A column added to one list needs its kind at the same place in the
// other.
const std::vector<int> ActivationKinds{4, 2, 15, 12, 5, 3, 1, 4, 2, 15, 12, 5, 3, 1,
                                       4, 2, 15, 12, 5, 3, 1, 4, 2, 15, 12, 5, 3, 16};

Strings PlainHeaders()
{
    // The cut at 21 falls right after "Separation Body(3-1)". It drops the natal block together
    // with the interval header, which therefore has to be put back at the end.
    Strings headers(ActivationHeaders.begin(), ActivationHeaders.begin() + 21);
    headers.push_back("Event Interval");
    return headers;
}

std::vector<int> PlainKinds()
{
    // Cut at the same place as the headers, with the kind of the interval column added again, so
    // that the two plain lists stay equally long at 22.
    std::vector<int> kinds(ActivationKinds.begin(), ActivationKinds.begin() + 21);
    kinds.push_back(16);
    return kinds;
}

// Gives a builder that feeds the fixed triad to the given factory. The same bodies, about 120°
// apart, serve for the T-square, yod and stellium too: the expected rows hold the figures passed
// in, whether or not they make that shape. Each angle stands after the body it is measured from,
// and the third closes the ring.
template <typename Factory> std::function<Event()> Plain(EventType type)
{
    // The type is captured by value because the builder runs long after this function has
    // returned; a reference to the parameter would dangle.
    return [type] {
        return Factory(ReferencePlane::Ecliptic)
            .BuildEvent(When, Zone, type, Sun, SunAt, Angle12, Mars, MarsAt, Angle23, Jupiter, JupiterAt, Angle31);
    };
}

// As Plain, with the natal body and its position as the last two arguments. They have no angle of
// their own.
template <typename Factory> std::function<Event()> Activating(EventType type)
{
    return [type] {
        return Factory(ReferencePlane::Ecliptic)
            .BuildEvent(When, Zone, type, Sun, SunAt, Angle12, Mars, MarsAt, Angle23, Jupiter, JupiterAt, Angle31,
                        Saturn, NatalSaturnAt);
    };
}

// The order matters, as the natal block follows the third separation. Like the headers, this has
// to be defined above Cases, which copies it when it is initialized.
const Strings ActivationValues = Join({TriadValues, NatalSaturnValues});

// The four plain entries share headers, kinds and values, and so do the four activation entries;
// within each group only the names, the event type and the sentence differ. The values are one
// shorter than the headers, 21 to 22 and 27 to 28, since the interval column has no text in the
// row. The plain sentences call the bodies neither transiting nor natal.
const FamilyCase Cases[] = {
    {"GrandTrine", ColumnsOf<GrandTrineEventFactory>, Plain<GrandTrineEventFactory>(EventType::GrandTrine),
     EventType::GrandTrine, "Grand Trine", PlainHeaders(), PlainKinds(), TriadValues,
     "A Grand Trine is formed by " + Triad + "."},
    {"TSquare", ColumnsOf<TSquareEventFactory>, Plain<TSquareEventFactory>(EventType::TSquare), EventType::TSquare,
     "T-Square", PlainHeaders(), PlainKinds(), TriadValues, "A T-Square is formed by " + Triad + "."},
    {"Yod", ColumnsOf<YodEventFactory>, Plain<YodEventFactory>(EventType::Yod), EventType::Yod, "Yod", PlainHeaders(),
     PlainKinds(), TriadValues, "A Yod is formed by " + Triad + "."},
    {"Stellium", ColumnsOf<StelliumEventFactory>, Plain<StelliumEventFactory>(EventType::Stellium), EventType::Stellium,
     "Stellium", PlainHeaders(), PlainKinds(), TriadValues, "A Stellium is formed by " + Triad + "."},
    // The grand trine alone says "between".
    {"GrandTrineActivation", ColumnsOf<GrandTrineActivationEventFactory>,
     Activating<GrandTrineActivationEventFactory>(EventType::GrandTrineActivation), EventType::GrandTrineActivation,
     "Grand Trine Activation", ActivationHeaders, ActivationKinds, ActivationValues,
     "A Grand Trine between transiting " + Triad + " activates natal Saturn 10°Gem07'R."},
    {"TSquareActivation", ColumnsOf<TSquareActivationEventFactory>,
     Activating<TSquareActivationEventFactory>(EventType::TSquareActivation), EventType::TSquareActivation,
     "T-Square Activation", ActivationHeaders, ActivationKinds, ActivationValues,
     "A T-Square formed by transiting " + Triad + " activates natal Saturn 10°Gem07'R."},
    {"YodActivation", ColumnsOf<YodActivationEventFactory>,
     Activating<YodActivationEventFactory>(EventType::YodActivation), EventType::YodActivation, "Yod Activation",
     ActivationHeaders, ActivationKinds, ActivationValues,
     "A Yod formed by transiting " + Triad + " activates natal Saturn 10°Gem07'R."},
    {"StelliumActivation", ColumnsOf<StelliumActivationEventFactory>,
     Activating<StelliumActivationEventFactory>(EventType::StelliumActivation), EventType::StelliumActivation,
     "Stellium Activation", ActivationHeaders, ActivationKinds, ActivationValues,
     "A Stellium formed by transiting " + Triad + " activates natal Saturn 10°Gem07'R."},
};

class ConfigurationFactoryTest : public testing::TestWithParam<FamilyCase> {};

TEST_P(ConfigurationFactoryTest, ColumnsOnTheEclipticPlane) { ExpectEclipticColumns(GetParam()); }

TEST_P(ConfigurationFactoryTest, AngleHeadersFollowTheEquatorialPlane) { ExpectEquatorialColumns(GetParam()); }

TEST_P(ConfigurationFactoryTest, BuildsRowAndSentence)
{
    // 12:00 UTC less the four hours of daylight time; it depends on When and Zone above.
    ExpectFamilyRow(GetParam(), When, test::Local(2024, 7, 1, 8, 0));
}

INSTANTIATE_TEST_SUITE_P(Families, ConfigurationFactoryTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<FamilyCase>& info) { return info.param.Name; });

TEST(ConfigurationFactoryEquatorialTest, HeadersNameRightAscensionAndDeclination)
{
    YodActivationEventFactory factory(ReferencePlane::Equatorial);
    // Stops the test if the list is shorter, since the indexes below go up to 24.
    ASSERT_EQ(factory.Metrics().size(), 28u);
    EXPECT_EQ(factory.Metrics()[1].Header, "Body1 Right Asc");
    EXPECT_EQ(factory.Metrics()[3].Header, "Body1 Declination");
    // The natal block begins at 21, after the three groups of seven, so its angle headers are the
    // second and fourth from there.
    EXPECT_EQ(factory.Metrics()[22].Header, "Natal Body Right Asc");
    EXPECT_EQ(factory.Metrics()[24].Header, "Natal Body Declination");
}

// A directed angle and the separation text expected for it, in whichever of the three places it is
// passed.
struct SeparationCase {
    double angle;
    const char* separation;
};

class ConfigurationSeparationTest : public testing::TestWithParam<SeparationCase> {};

// Each separation column folds its own directed angle into [0, 180].
TEST_P(ConfigurationSeparationTest, FoldedAndWritten)
{
    const SeparationCase& c = GetParam();
    // First the angle under test goes between bodies 1 and 2, with 120 and 240 in the other
    // places. Both of those must read "120.00000", which shows the fold at work on one side of 180
    // only.
    Event event = TSquareEventFactory(ReferencePlane::Ecliptic)
                      .BuildEvent(When, Zone, EventType::TSquare, Sun, SunAt, c.angle, Mars, MarsAt, 120.0, Jupiter,
                                  JupiterAt, 240.0);
    EXPECT_EQ(event.EventMetrics()[6], c.separation);
    EXPECT_EQ(event.EventMetrics()[13], "120.00000");
    EXPECT_EQ(event.EventMetrics()[20], "120.00000");

    // Then the angle moves to the second and third places with a plain 90 in the first. Between
    // them the two builds put it through all three columns and would catch an angle written in the
    // wrong one.
    event = TSquareEventFactory(ReferencePlane::Ecliptic)
                .BuildEvent(When, Zone, EventType::TSquare, Sun, SunAt, 90.0, Mars, MarsAt, c.angle, Jupiter, JupiterAt,
                            c.angle);
    EXPECT_EQ(event.EventMetrics()[6], "90.00000");
    EXPECT_EQ(event.EventMetrics()[13], c.separation);
    EXPECT_EQ(event.EventMetrics()[20], c.separation);
}

// Up to 180 an angle is its own separation, beyond that it is 360 less the angle: 300.123456 folds
// to 59.876544 and is written "59.87654". Rounding comes after the fold. The names are made from
// the angles because the separations repeat: 240 and 120 both give "120.00000".
INSTANTIATE_TEST_SUITE_P(Angles, ConfigurationSeparationTest,
                         testing::Values(SeparationCase{240.0, "120.00000"}, SeparationCase{120.0, "120.00000"},
                                         SeparationCase{180.0, "180.00000"}, SeparationCase{0.0, "0.00000"},
                                         // The fold gives 0.000004, which rounds to zero.
                                         SeparationCase{359.999996, "0.00000"}, SeparationCase{300.123456, "59.87654"},
                                         SeparationCase{90.0000049, "90.00000"}),
    test::NamedBy<SeparationCase>([](const SeparationCase& c) { return NumberFormat::General(c.angle, Culture::Invariant()); }));

// Under a decimal comma the row keeps the one form every culture reads alike (the grid shows
// it with the reader's separator); a sentence reads as the culture writes it.
TEST(ConfigurationFactoryCultureTest, DecimalCommaCultureKeepsTheRowInTheStoredForm)
{
    // Set before the event is built, so that both the row and the sentence are made with the comma
    // culture in force.
    CultureScope scope(DecimalCommaCulture());
    Event event = StelliumActivationEventFactory(ReferencePlane::Ecliptic)
                      .BuildEvent(When, Zone, EventType::StelliumActivation, Sun, SunAt, Angle12, Mars, MarsAt, Angle23,
                                  Jupiter, JupiterAt, Angle31, Saturn, NatalSaturnAt);
    // Spelled out in full instead of using ActivationValues, so that the points stand here for the
    // reader to see.
    EXPECT_EQ(event.EventMetrics(),
              (Strings{"Sun",     "10.25000",  "10°Ari15'D", "0.00010",  "0.99123", "0.98564",  "120.25000",
                       "Mars",    "130.50000", "10°Leo30'D", "1.50000",  "1.40000", "0.65000",  "119.75000",
                       "Jupiter", "250.25000", "10°Sag15'R", "-0.75000", "4.90000", "-0.10000", "120.00000",
                       "Saturn",  "70.12500",  "10°Gem07'R", "2.10000",  "8.50000", "-0.03000"}));
    // Sign positions have no decimals, so the sentence does not change.
    EXPECT_EQ(event.EventDescription(),
              "A Stellium formed by transiting " + Triad + " activates natal Saturn 10°Gem07'R.");
}

}  // namespace
}  // namespace orbalt
