/*
 * Checks the latitude extremum, speed extremum and heliacal factories against literal expected
 * text. Column headers and kinds are compared on both planes first; then a table of cases builds
 * one event each and hands it to the shared ExpectRow. The expected values show the path of a
 * number: it is rounded to five places for the row, and the sign text and the sentence are worked
 * out from that rounded value. The last tests cover local time, the missing interval value and a
 * culture with a decimal comma.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FactoryTestSupport.h"
#include "TestSupport.h"
#include "base/Culture.h"
#include "events/factories/HeliacalPhenomenonEventFactory.h"
#include "events/factories/LatitudeExtremumEventFactory.h"
#include "events/factories/SpeedExtremumEventFactory.h"

namespace orbalt {
namespace {

// Every expected text below is worked out by hand from the column and sentence rules.

using namespace test;

TEST(ExtremumAndHeliacalFactoryTest, ColumnsFollowTheReferencePlane)
{
    // Order matters here: headers are compared position by position with what the factory returns,
    // and the kinds further down follow the same order. Between the planes just two of the six
    // names change, the longitude and the latitude.
    const std::vector<std::string> bodyEcliptic{"Body",          "Body Longitude", "Body Sign", "Body Latitude",
                                                "Body Distance", "Body Speed"};
    const std::vector<std::string> bodyEquatorial{"Body",          "Body Right Asc", "Body Sign", "Body Declination",
                                                  "Body Distance", "Body Speed"};
    const std::vector<int> bodyKinds{4, 2, 15, 12, 5, 3};

    // Takes the list by value, so the push changes a copy and the shared six-name lists stay
    // intact for the second factory and the next plane.
    auto withInterval = [](std::vector<std::string> headers) {
        headers.push_back("Event Interval");
        return headers;
    };
    for (ReferencePlane plane : {ReferencePlane::Ecliptic, ReferencePlane::Equatorial}) {
        // Puts the plane's name into any failure message from this pass; without it a mismatch
        // would not tell which of the two rounds it came from.
        SCOPED_TRACE(EnumExtensions::GetName(plane));
        const auto& body = plane == ReferencePlane::Ecliptic ? bodyEcliptic : bodyEquatorial;
        LatitudeExtremumEventFactory latitude(plane);
        SpeedExtremumEventFactory speed(plane);
        EXPECT_EQ(Headers(latitude), withInterval(body));
        EXPECT_EQ(Headers(speed), withInterval(body));
        // Seven kinds for seven headers: the six of the body block and one for "Event Interval".
        // The same list is expected on both planes, since switching the plane renames columns but
        // leaves their kinds alone.
        EXPECT_EQ(Kinds(latitude), (std::vector<int>{4, 2, 15, 12, 5, 3, 16}));
        EXPECT_EQ(Kinds(speed), Kinds(latitude));
        EXPECT_EQ(latitude.ReferencePlane(), plane);
    }

    // Thirteen columns: six for the body, then a position and a sign for each of the Sun, the
    // ascendant and the descendant, then the interval. The three points get no latitude, distance
    // or speed column.
    EXPECT_EQ(Headers(HeliacalPhenomenonEventFactory(ReferencePlane::Ecliptic)),
              (std::vector<std::string>{"Body", "Body Longitude", "Body Sign", "Body Latitude", "Body Distance",
                                        "Body Speed", "Sun Longitude", "Sun Sign", "Ascendant Longitude",
                                        "Ascendant Sign", "Descendant Longitude", "Descendant Sign",
                                        "Event Interval"}));
    EXPECT_EQ(Headers(HeliacalPhenomenonEventFactory(ReferencePlane::Equatorial)),
              (std::vector<std::string>{"Body", "Body Right Asc", "Body Sign", "Body Declination", "Body Distance",
                                        "Body Speed", "Sun Right Asc", "Sun Sign", "Ascendant Right Asc",
                                        "Ascendant Sign", "Descendant Right Asc", "Descendant Sign",
                                        "Event Interval"}));
    // Reads as the body block, the pair 2, 15 three times over for the three points, and the
    // closing 16. A column added to the factory has to be added at the same place here and in both
    // header lists above.
    EXPECT_EQ(Kinds(HeliacalPhenomenonEventFactory(ReferencePlane::Equatorial)),
              (std::vector<int>{4, 2, 15, 12, 5, 3, 2, 15, 2, 15, 2, 15, 16}));
}

// Holds no state of its own; it ties the row test to its parameter type, so a further case needs
// just another entry in the table below.
class ExtremumAndHeliacalRowTest : public testing::TestWithParam<TypedRowCase> {};

TEST_P(ExtremumAndHeliacalRowTest, WritesTheRowAndTheSentence)
{
    // The case stores a callable, not a finished event, so the factory runs inside the test body
    // and an exception from it fails that single case.
    const TypedRowCase& c = GetParam();
    ExpectRow(c.Build(), c);
}

const DateTimeUTC& Noon()
{
    // A local static is constructed on the first call and lives until the program ends, so the
    // returned reference stays valid and no initialization order between globals comes into play.
    static const DateTimeUTC noon(2024, 3, 5, 12, 0, 0.0);
    return noon;
}

// Each entry is filled by position: name, builder, type, type name, row values, sentence. The
// lambda at the end turns the name into the test's suffix, so names must be unique and made of
// letters, digits or underscores. The row values stop before the interval.
INSTANTIATE_TEST_SUITE_P(
    Rows, ExtremumAndHeliacalRowTest,
    testing::Values(
        TypedRowCase{"DeclinationMaximumOnTheEquator",
                     [] {
                         // 81.123456 is written as 81.12346; less the 60 degrees before Gemini
                         // that leaves 21.12346, and 0.12346 * 60 = 7.4 minutes is cut to 07. The
                         // positive speed gives the D.
                         return LatitudeExtremumEventFactory(ReferencePlane::Equatorial)
                             .BuildEvent(Noon(), "America/New_York", EventType::DeclinationMaximum, Mars,
                                         Position(81.123456, 24.310004, 1.2345678, 0.6543219));
                     },
                     EventType::DeclinationMaximum,
                     "Declination Maximum",
                     {"Mars", "81.12346", "21°Gem07'D", "24.31000", "1.23457", "0.65432"},
                     "Mars reaches a maximum declination of 24.310° at 21°Gem07'D."},
        TypedRowCase{"DeclinationMinimumNearTheCircleEnd",
                     [] {
                         // 359.999996 rounds to 360.00000, which is written as 0.00000. The sign
                         // text must follow the rounded, wrapped value: cutting the raw longitude
                         // would give 29 degrees 59 minutes of Pisces beside a longitude of zero.
                         return LatitudeExtremumEventFactory(ReferencePlane::Equatorial)
                             .BuildEvent(Noon(), "Etc/UTC", EventType::DeclinationMinimum, Moon,
                                         Position(359.999996, -28.5, 0.0025, 13.2));
                     },
                     EventType::DeclinationMinimum,
                     "Declination Minimum",
                     {"Moon", "0.00000", "00°Ari00'D", "-28.50000", "0.00250", "13.20000"},
                     "Moon reaches a minimum declination of -28.500° at 00°Ari00'D."},
        TypedRowCase{"LatitudeMinimumRetrograde",
                     [] {
                         // The negative speed gives the R. The latitude keeps its minus sign
                         // through both steps: -6.9876549 becomes -6.98765 in the row and -6.988
                         // in the sentence.
                         return LatitudeExtremumEventFactory(ReferencePlane::Ecliptic)
                             .BuildEvent(Noon(), "Etc/UTC", EventType::LatitudeMinimum, Mercury,
                                         Position(200.5, -6.9876549, 0.9, -1.25));
                     },
                     EventType::LatitudeMinimum,
                     "Latitude Minimum",
                     {"Mercury", "200.50000", "20°Lib30'R", "-6.98765", "0.90000", "-1.25000"},
                     "Mercury reaches a minimum latitude of -6.988° at 20°Lib30'R."},
        // The sentence writes the value already taken to 5 places: 1.0004999996 -> 1.0005 -> 1.001.
        TypedRowCase{"LatitudeMaximumRoundsTwice",
                     [] {
                         // Rounded straight to three places this latitude would read 1.000, so the
                         // expected 1.001 fails if the sentence is ever fed the raw value.
                         return LatitudeExtremumEventFactory(ReferencePlane::Ecliptic)
                             .BuildEvent(Noon(), "Etc/UTC", EventType::LatitudeMaximum, Venus,
                                         Position(10.0, 1.0004999996, 0.7, 1.0));
                     },
                     EventType::LatitudeMaximum,
                     "Latitude Maximum",
                     {"Venus", "10.00000", "10°Ari00'D", "1.00050", "0.70000", "1.00000"},
                     "Venus reaches a maximum latitude of 1.001° at 10°Ari00'D."},
        // 2.2014999 -> 2.2015 -> 2.202 (written straight it would read 2.201).
        TypedRowCase{"SpeedMaximum",
                     [] {
                         // The minutes are cut, not rounded: 104.0345 is 14.0345 degrees into
                         // Cancer, and 0.0345 * 60 = 2.07 gives 02.
                         return SpeedExtremumEventFactory(ReferencePlane::Ecliptic)
                             .BuildEvent(Noon(), "Etc/UTC", EventType::SpeedMaximum, Mercury,
                                         Position(104.0345, 1.5, 0.6, 2.2014999));
                     },
                     EventType::SpeedMaximum,
                     "Speed Maximum",
                     {"Mercury", "104.03450", "14°Can02'D", "1.50000", "0.60000", "2.20150"},
                     "Mercury 14°Can02'D reaches a maximum angular speed of 2.202° per day."},
        // A speed above the direction threshold (1e-7) that rounds to 0 shows no direction.
        TypedRowCase{"SpeedMinimumAtAStandstill",
                     [] {
                         // 0.000004 is forty times the threshold, so a letter chosen from the raw
                         // speed would be D. The bare sign text expected in both row and sentence
                         // shows that the rounded 0.00000 decides.
                         return SpeedExtremumEventFactory(ReferencePlane::Equatorial)
                             .BuildEvent(Noon(), "Etc/UTC", EventType::SpeedMinimum, Jupiter,
                                         Position(45.3999, 0.5, 5.0, 0.000004));
                     },
                     EventType::SpeedMinimum,
                     "Speed Minimum",
                     {"Jupiter", "45.39990", "15°Tau23'", "0.50000", "5.00000", "0.00000"},
                     "Jupiter 15°Tau23' reaches a minimum angular speed of 0.000° per day."},
        // The negative twin rounds to zero, written without a sign.
        TypedRowCase{"SpeedMinimumJustRetrograde",
                     [] {
                         // The distance is not a number on purpose: the row must show it as the
                         // text NaN and still fill the columns after it. The sentence has no
                         // distance in it and so stays unaffected.
                         return SpeedExtremumEventFactory(ReferencePlane::Ecliptic)
                             .BuildEvent(Noon(), "Etc/UTC", EventType::SpeedMinimum, Jupiter,
                                         Position(45.3999, 0.5, std::nan(""), -0.000004));
                     },
                     EventType::SpeedMinimum,
                     "Speed Minimum",
                     {"Jupiter", "45.39990", "15°Tau23'", "0.50000", "NaN", "0.00000"},
                     "Jupiter 15°Tau23' reaches a minimum angular speed of 0.000° per day."},
        // Sun, ascendant and descendant are points: never a direction letter.
        TypedRowCase{"HeliacalRising",
                     [] {
                         // After the body come the Sun's position, then the ascendant and the
                         // descendant as bare longitudes. These two sit just below a sign
                         // boundary: 359.999996 wraps to 0.00000 in Aries, while 179.999996
                         // becomes 180.00000 and moves from Virgo to Libra.
                         return HeliacalPhenomenonEventFactory(ReferencePlane::Ecliptic)
                             .BuildEvent(Noon(), "Etc/UTC", EventType::HeliacalRising, Venus,
                                         Position(333.6834, -1.2, 0.28, 1.2), Position(315.5, 0.0, 0.98, 1.01),
                                         359.999996, 179.999996);
                     },
                     EventType::HeliacalRising,
                     "Heliacal Rising",
                     {"Venus", "333.68340", "03°Pis41'D", "-1.20000", "0.28000", "1.20000", "315.50000", "15°Aqu30'",
                      "0.00000", "00°Ari00'", "180.00000", "00°Lib00'"},
                     "Venus 03°Pis41'D heliacal rising."},
        TypedRowCase{"HeliacalSetting",
                     [] {
                         // The Sun is given a speed of -3.0, which would earn an R if its
                         // direction were looked at; its sign text must still end at the minutes.
                         // The body, at -0.5, does get its R, so the two rules are seen side by
                         // side in one row.
                         return HeliacalPhenomenonEventFactory(ReferencePlane::Equatorial)
                             .BuildEvent(Noon(), "America/New_York", EventType::HeliacalSetting, Mercury,
                                         Position(12.5, 3.25, 1.1, -0.5), Position(100.25, 23.0, 1.01, -3.0), 95.75,
                                         275.75);
                     },
                     EventType::HeliacalSetting,
                     "Heliacal Setting",
                     {"Mercury", "12.50000", "12°Ari30'R", "3.25000", "1.10000", "-0.50000", "100.25000", "10°Can15'",
                      "95.75000", "05°Can45'", "275.75000", "05°Cap45'"},
                     "Mercury 12°Ari30'R heliacal setting."}),
    [](const testing::TestParamInfo<TypedRowCase>& info) { return std::string(info.param.Name); });

// Covers what the case table leaves out: the row checks there compare type, values and sentence,
// but neither the times nor the number of columns.
TEST(ExtremumAndHeliacalFactoryTest, EventCarriesLocalTimeAndLeavesTheIntervalOpen)
{
    HeliacalPhenomenonEventFactory factory(ReferencePlane::Ecliptic);
    Event event = factory.BuildEvent(Noon(), "America/New_York", EventType::HeliacalRising, Venus,
                                     Position(333.6834, -1.2, 0.28, 1.2), Position(315.5, 0.0, 0.98, 1.01), 10.0,
                                     190.0);
    EXPECT_EQ(event.DateTimeUtc(), Noon());
    EXPECT_EQ(event.DateTime(), LocalDateTime::FromFields(2024, 3, 5, 7, 0, 0));  // EST, UTC-5
    // Thirteen columns against twelve values. Adding one to the row size, instead of taking one
    // from the column count, also keeps the unsigned arithmetic from wrapping if a list were
    // empty.
    EXPECT_EQ(event.EventMetrics().size() + 1, factory.Metrics().size());
}

// Under a decimal comma the row keeps the one form every culture reads alike (the grid shows
// it with the reader's separator); a sentence reads as the culture writes it.
TEST(ExtremumAndHeliacalFactoryTest, DecimalCommaCultureWritesTheSentencesWithACommaAndTheRowsInTheStoredForm)
{
    // Declared before the first event and alive to the end of the test, so both building the
    // events and reading their text happen under the decimal comma.
    CultureScope comma(DecimalCommaCulture());

    // The same position as in DeclinationMaximumOnTheEquator, so the row must match that case
    // character for character and the sentence may differ in its decimal separator alone.
    Event latitude = LatitudeExtremumEventFactory(ReferencePlane::Equatorial)
                         .BuildEvent(Noon(), "Etc/UTC", EventType::DeclinationMaximum, Mars,
                                     Position(81.123456, 24.310004, 1.2345678, 0.6543219));
    EXPECT_EQ(latitude.EventMetrics(),
              (std::vector<std::string>{"Mars", "81.12346", "21°Gem07'D", "24.31000", "1.23457", "0.65432"}));
    EXPECT_EQ(latitude.EventDescription(), "Mars reaches a maximum declination of 24,310° at 21°Gem07'D.");

    Event speed = SpeedExtremumEventFactory(ReferencePlane::Ecliptic)
                      .BuildEvent(Noon(), "Etc/UTC", EventType::SpeedMaximum, Mercury,
                                  Position(104.0345, 1.5, 0.6, 2.2014999));
    // The two rounding steps hold here as well: 2.2014999 goes to 2.2015 and then to 2,202. Were
    // the sentence to read its number back from a row text with a point in it, the comma culture
    // would be where that goes wrong.
    EXPECT_EQ(speed.EventDescription(), "Mercury 14°Can02'D reaches a maximum angular speed of 2,202° per day.");

    // This sentence contains no decimal number, so the row is what gets compared; it repeats the
    // HeliacalRising values, including the two that wrap or cross a sign boundary.
    Event heliacal = HeliacalPhenomenonEventFactory(ReferencePlane::Ecliptic)
                         .BuildEvent(Noon(), "Etc/UTC", EventType::HeliacalRising, Venus,
                                     Position(333.6834, -1.2, 0.28, 1.2), Position(315.5, 0.0, 0.98, 1.01),
                                     359.999996, 179.999996);
    EXPECT_EQ(heliacal.EventMetrics(),
              (std::vector<std::string>{"Venus", "333.68340", "03°Pis41'D", "-1.20000", "0.28000", "1.20000",
                                        "315.50000", "15°Aqu30'", "0.00000", "00°Ari00'", "180.00000",
                                        "00°Lib00'"}));
}

}  // namespace
}  // namespace orbalt
