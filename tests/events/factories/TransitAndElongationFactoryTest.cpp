/*
 * Checks the events of the nodal transit, solar limit transit and maximum elongation factories:
 * their columns in both planes, the rounded texts of their rows and the sentences that describe
 * them. Table cases go through ExpectColumns and ExpectRow, and a further table fixes the phrase
 * for each of the four solar limit types. Separate tests cover the refusal of other event types,
 * the decimal comma and the local time. A few positions are shared between tests, so that the same
 * numbers are seen in a table row and in a more special check.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FactoryTestSupport.h"
#include "ParamNames.h"
#include "TestSupport.h"
#include "base/Culture.h"
#include "base/Errors.h"
#include "events/factories/MaximumElongationEventFactory.h"
#include "events/factories/NodalTransitEventFactory.h"
#include "events/factories/SolarLimitTransitEventFactory.h"

namespace orbalt {
namespace {

using namespace test;
using Plane = ReferencePlane;

// --- Columns ---------------------------------------------------------------------------

class TransitColumnsTest : public testing::TestWithParam<ColumnCase> {};

// The nodal and solar limit cases expect the same headers and kinds; the elongation cases extend
// them with the Sun.
TEST_P(TransitColumnsTest, HeadersAndKindsInDisplayOrder) { ExpectColumns(GetParam()); }

// Used by both the nodal and the solar limit cases, so a header changed here changes what is
// expected of two factories.
const std::vector<std::string> bodyEcliptic{"Body",          "Body Longitude", "Body Sign",     "Body Latitude",
                                            "Body Distance", "Body Speed",     "Event Interval"};
const std::vector<std::string> bodyEquatorial{"Body",          "Body Right Asc", "Body Sign",     "Body Declination",
                                              "Body Distance", "Body Speed",     "Event Interval"};
// One kind for each of the seven headers above, in the same order and for both planes.
const std::vector<int> bodyKinds{4, 2, 15, 12, 5, 3, 16};
// The Sun's part starts at the second kind and not at the first, since the Sun has no column for
// its name: 6 for the body, 1 for the elongation, 5 for the Sun and 1 for the interval make 13.
const std::vector<int> elongationKinds{4, 2, 15, 12, 5, 3, 1, 2, 15, 12, 5, 3, 16};

// The names given here end up in the test names, so each must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    BothPlanes, TransitColumnsTest,
    testing::Values(
        ColumnCase{"NodalEcliptic", ColumnsOf<NodalTransitEventFactory>, Plane::Ecliptic, bodyEcliptic, bodyKinds},
        ColumnCase{"NodalEquatorial", ColumnsOf<NodalTransitEventFactory>, Plane::Equatorial, bodyEquatorial,
                   bodyKinds},
        ColumnCase{"SolarLimitEcliptic", ColumnsOf<SolarLimitTransitEventFactory>, Plane::Ecliptic, bodyEcliptic,
                   bodyKinds},
        ColumnCase{"SolarLimitEquatorial", ColumnsOf<SolarLimitTransitEventFactory>, Plane::Equatorial,
                   bodyEquatorial, bodyKinds},
        ColumnCase{"ElongationEcliptic", ColumnsOf<MaximumElongationEventFactory>, Plane::Ecliptic,
                   {"Body", "Body Longitude", "Body Sign", "Body Latitude", "Body Distance", "Body Speed",
                    "Elongation", "Sun Longitude", "Sun Sign", "Sun Latitude", "Sun Distance", "Sun Speed",
                    "Event Interval"},
                   elongationKinds},
        ColumnCase{"ElongationEquatorial", ColumnsOf<MaximumElongationEventFactory>, Plane::Equatorial,
                   {"Body", "Body Right Asc", "Body Sign", "Body Declination", "Body Distance", "Body Speed",
                    "Elongation", "Sun Right Asc", "Sun Sign", "Sun Declination", "Sun Distance", "Sun Speed",
                    "Event Interval"},
                   elongationKinds}),
    [](const testing::TestParamInfo<ColumnCase>& info) { return info.param.Name; });

// --- Rows and sentences ----------------------------------------------------------------

class TransitRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(TransitRowTest, WritesEveryValueButTheIntervalAndTheSentence)
{
    // The case is held by reference, as gtest keeps the parameter for the whole test; the event is
    // built afresh from it.
    const RowCase& c = GetParam();
    Event event = c.Build();
    ExpectRow(event, c);
}

Event VenusEastOfTheSun()
{
    return MaximumElongationEventFactory(Plane::Ecliptic)
        .BuildEvent(MarchEquinox2024(), "Etc/UTC", EventType::MaxEasternElongation, Venus,
                    Position(94.851, -1.2345678, 0.6543219, 1.2), 45.3712,
                    Position(68.4567, 0.0000123, 1.0151234, 0.9567));
}

// Shared by the solar limit row, the four phrases and the refusals. 88.5 - 60 = 28.5 degrees gives
// 28°Gem30', and the positive speed gives the letter D.
const BodyPosition moonAtTheLimit = Position(88.5, 23.4392911, 0.0026, 14.123456);

// As in every RowCase here, the column count is one above the number of texts: 7 with 6 for a
// single body, 13 with 12 for an elongation. The column left over is the event interval.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransitRowTest,
    testing::Values(
        // On the node the latitude rounds to zero from below and keeps its minus sign.
        RowCase{"NodalAscending",
                [] {
                    // Five places turn the latitude of -0.000004 into the expected text 0.00000.
                    // 72.0845 - 60 = 12.0845 degrees gives 12°05', and the speed is well above
                    // zero, so the letter D is shown.
                    return NodalTransitEventFactory(Plane::Ecliptic)
                        .BuildEvent(MarchEquinox2024(), "Etc/UTC", EventType::AscendingNodeTransit, Mars,
                                    Position(72.0845, -0.000004, 1.5234567, 0.6543215));
                },
                7,
                "Ascending Node Transit",
                {"Mars", "72.08450", "12°Gem05'D", "0.00000", "1.52346", "0.65432"},
                "Mars 12°Gem05'D crosses its north node."},
        // A speed that rounds to zero gives no direction letter, in the column and the sentence.
        RowCase{"NodalEquatorialStill",
                [] {
                    // The speed of 0.00000009 is positive, but its text is 0.00000, and the letter
                    // follows the rounded value. 290.75 - 270 = 20.75 degrees gives 20°45'.
                    return NodalTransitEventFactory(Plane::Equatorial)
                        .BuildEvent(MarchEquinox2024(), "America/New_York", EventType::AscendingNodeTransit, Venus,
                                    Position(290.75, 0.000004, 0.28, 0.00000009));
                },
                7,
                "Ascending Node Transit",
                {"Venus", "290.75000", "20°Cap45'", "0.00000", "0.28000", "0.00000"},
                "Venus 20°Cap45' crosses its north node."},
        // Any type but the ascending one reads "south".
        RowCase{"NodalOtherTypeReadsSouth",
                [] {
                    // This factory accepts a type that is not a node crossing: the type keeps its
                    // own name and the sentence falls back to "south". 181.125 - 180 = 1.125
                    // degrees is 1°07.5', cut to 07'.
                    return NodalTransitEventFactory(Plane::Ecliptic)
                        .BuildEvent(MarchEquinox2024(), "Etc/UTC", EventType::LatitudeMaximum, Mercury,
                                    Position(181.125, 0.0, 0.7, -1.2));
                },
                7,
                "Latitude Maximum",
                {"Mercury", "181.12500", "01°Lib07'R", "0.00000", "0.70000", "-1.20000"},
                "Mercury 01°Lib07'R crosses its south node."},
        RowCase{"SolarLimitNorthernTransit",
                [] {
                    // The position is read from the shared constant at namespace scope, which is
                    // why the lambda needs no capture.
                    return SolarLimitTransitEventFactory(Plane::Ecliptic)
                        .BuildEvent(MarchEquinox2024(), "Etc/UTC", EventType::NorthernTransit, Moon, moonAtTheLimit);
                },
                7,
                "Northern Transit",
                {"Moon", "88.50000", "28°Gem30'D", "23.43929", "0.00260", "14.12346"},
                "Moon 28°Gem30'D crosses above the northern tropical limit."},
        // The elongation shows five places in its column, three in the sentence; the Sun's
        // sign position never shows a letter.
        RowCase{"ElongationEastern", VenusEastOfTheSun, 13, "Max Eastern Elongation",
                {"Venus", "94.85100", "04°Can51'D", "-1.23457", "0.65432", "1.20000", "45.37120", "68.45670",
                 "08°Gem27'", "0.00001", "1.01512", "0.95670"},
                "Venus 04°Can51'D reaches maximum eastern elongation of 45.371° from the Sun 08°Gem27'."},
        // 27.3715 is a tie at the third place: the sentence rounds it away from zero.
        RowCase{"ElongationWesternEquatorial",
                [] {
                    // The elongation is again written as given: the two right ascensions are
                    // 357.6003 - 330.25 = 27.3503 degrees apart, not 27.3715. The body is 0.25
                    // degrees past 330, hence 00°Pis15', and the Sun is 27.6003 past it, hence
                    // 27°Pis36'.
                    return MaximumElongationEventFactory(Plane::Equatorial)
                        .BuildEvent(MarchEquinox2024(), "Etc/UTC", EventType::MaxWesternElongation, Mercury,
                                    Position(330.25, -2.5, 0.61, 1.6), 27.3715, Position(357.6003, 0.0, 0.99, 1.0));
                },
                13,
                "Max Western Elongation",
                {"Mercury", "330.25000", "00°Pis15'D", "-2.50000", "0.61000", "1.60000", "27.37150", "357.60030",
                 "27°Pis36'", "0.00000", "0.99000", "1.00000"},
                "Mercury 00°Pis15'D reaches maximum western elongation of 27.372° from the Sun 27°Pis36'."}),
    [](const testing::TestParamInfo<RowCase>& info) { return info.param.Name; });

// One solar limit type with its display name and full sentence. The texts are string literals, so
// the pointers stay valid for the whole run.
struct LimitCase {
    EventType Type;
    const char* TypeName;
    const char* Sentence;
};

class SolarLimitPhraseTest : public testing::TestWithParam<LimitCase> {};

// The position is the same for all four types, with a latitude of 23.4 north even for the southern
// ones, so the phrase has to come from the type alone.
TEST_P(SolarLimitPhraseTest, EachTypeHasItsPhrase)
{
    const LimitCase& c = GetParam();
    Event event = SolarLimitTransitEventFactory(Plane::Ecliptic)
                      .BuildEvent(MarchEquinox2024(), "Etc/UTC", c.Type, Moon, moonAtTheLimit);
    EXPECT_EQ(event.EventDescription(), c.Sentence);
    EXPECT_EQ(event.EventTypeName(), c.TypeName);
    // Six values against seven columns: the interval is not among the event's metrics at this
    // point.
    EXPECT_EQ(event.EventMetrics().size(), 6u);
}

// Above and below swap between the hemispheres: a transit leads above the northern limit but below
// the southern one, and a return goes the other way.
INSTANTIATE_TEST_SUITE_P(
    FourTypes, SolarLimitPhraseTest,
    testing::Values(
        LimitCase{EventType::NorthernTransit, "Northern Transit",
                  "Moon 28°Gem30'D crosses above the northern tropical limit."},
        LimitCase{EventType::NorthernReturn, "Northern Return",
                  "Moon 28°Gem30'D crosses below the northern tropical limit."},
        LimitCase{EventType::SouthernTransit, "Southern Transit",
                  "Moon 28°Gem30'D crosses below the southern tropical limit."},
        LimitCase{EventType::SouthernReturn, "Southern Return",
                  "Moon 28°Gem30'D crosses above the southern tropical limit."}),
    test::NamedBy<LimitCase>([](const LimitCase& c) { return std::string(c.TypeName); }));

// Unlike the nodal factory, which reads any other type as "south", this one throws, and the
// message tells which type it was given.
TEST(SolarLimitTransitEventTest, OtherEventTypesAreRefusedByName)
{
    SolarLimitTransitEventFactory factory(Plane::Ecliptic);
    struct Refused {
        EventType Type;
        const char* Message;
    };
    // The first type is a named one and appears by its name; 99 is forced in by a cast and appears
    // as a number, so building the message must cope with a value that has no name.
    for (const Refused& refused :
         {Refused{EventType::AscendingNodeTransit, "Invalid event type for Solar Limit Transit: AscendingNodeTransit"},
          Refused{static_cast<EventType>(99), "Invalid event type for Solar Limit Transit: 99"}}) {
        try {
            factory.BuildEvent(MarchEquinox2024(), "Etc/UTC", refused.Type, Moon, moonAtTheLimit);
            // Reached only when nothing was thrown. The failure is not fatal, so the loop still
            // goes on to the next type.
            ADD_FAILURE() << "built an event for " << refused.Message;
        } catch (const ArgumentError& error) {
            EXPECT_EQ(error.ParamName(), "eventType");
            // Both sides are C strings; EXPECT_EQ would compare the pointers and not the text.
            EXPECT_STREQ(error.what(), refused.Message);
        }
    }
}

// Under a decimal comma the row keeps the one form every culture reads alike (the grid shows
// it with the reader's separator); a sentence reads as the culture writes it.
TEST(TransitEventTest, TheRowKeepsTheStoredFormAndTheSentenceFollowsTheCulture)
{
    // Must be in scope before the event is built, and stays in force until the test ends.
    CultureScope comma(DecimalCommaCulture());
    Event event = VenusEastOfTheSun();
    // The row of the "ElongationEastern" case, unchanged by the culture.
    std::vector<std::string> expected{"Venus",    "94.85100", "04°Can51'D", "-1.23457", "0.65432", "1.20000",
                                      "45.37120", "68.45670", "08°Gem27'",  "0.00001",  "1.01512", "0.95670"};
    EXPECT_EQ(event.EventMetrics(), expected);
    // 45.3712 is cut back to three places and takes the comma, 45,371; this is the one decimal
    // fraction in the sentence.
    EXPECT_EQ(event.EventDescription(),
              "Venus 04°Can51'D reaches maximum eastern elongation of 45,371° from the Sun 08°Gem27'.");
}

// Also covers the descending type, which the row table above does not use: its sentence names the
// south node.
TEST(TransitEventTest, LocalTimeIsThatOfTheStudyZone)
{
    Event event = NodalTransitEventFactory(Plane::Ecliptic)
                      .BuildEvent(MarchEquinox2024(), "America/New_York", EventType::DescendingNodeTransit, Mars,
                                  Position(252.0, 0.0, 1.5, 0.7));
    EXPECT_EQ(event.DateTimeUtc(), MarchEquinox2024());
    // 03:06 UTC less the four hours of New York's daylight time falls on the previous evening.
    EXPECT_EQ(event.DateTime(), test::Local(2024, 3, 19, 23, 6, 0));
    EXPECT_EQ(event.EventDescription(), "Mars 12°Sag00'D crosses its south node.");
}

}  // namespace
}  // namespace orbalt
