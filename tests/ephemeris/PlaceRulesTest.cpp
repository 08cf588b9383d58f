/*
 * Checks which coordinates and natal dates the ephemeris rules accept, and what text a refusal
 * gives. Two case tables drive parameterised tests, one run per row, and each row is put both to
 * the narrow check and to a whole place or record built around it, so the two levels cannot drift
 * apart. The remaining tests build a place or record with two bad values and compare the whole
 * refusal text, which fixes the order in which values are judged.
 */
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/Culture.h"
#include "ephemeris/DateBounds.h"
#include "ephemeris/Location.h"
#include "ephemeris/NatalRecordRules.h"
#include "ephemeris/PlaceRules.h"

namespace orbalt {
namespace {

// Comparisons with NaN are false, so a rule written as "refuse if below or above" would let NaN
// through; the NaN row guards against that.
constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A value at or beyond an edge of a place rule, and whether the rule takes it.
struct PlaceValueCase {
    const char* Name;
    // Points at the PlaceRules member itself, not a copy: the test compares addresses to pick the
    // setter and to recognise the refused rule.
    const NumberRule* Rule;
    double Value;
    bool Admitted;
};

// The heights read as feet: Everest stands at 29032 feet, about 8849 metres.
const PlaceValueCase PlaceValueCases[] = {
    {"LatitudeNorthPole", &PlaceRules::Latitude, 90.0, true},
    {"LatitudeSouthPole", &PlaceRules::Latitude, -90.0, true},
    {"LatitudePastTheNorthPole", &PlaceRules::Latitude, 90.000001, false},
    {"Latitude400", &PlaceRules::Latitude, 400.0, false},
    {"LatitudeNaN", &PlaceRules::Latitude, NaN, false},
    {"LongitudeDateLineEast", &PlaceRules::Longitude, 180.0, true},
    {"LongitudeDateLineWest", &PlaceRules::Longitude, -180.0, true},
    {"LongitudeMinus999", &PlaceRules::Longitude, -999.0, false},
    {"LongitudeInfinite", &PlaceRules::Longitude, Infinity, false},
    {"HeightDeadSeaShore", &PlaceRules::Height, -1412.0, true},
    {"HeightEverest", &PlaceRules::Height, 29032.0, true},
    {"HeightDeepestSeaFloor", &PlaceRules::Height, -36000.0, true},
    {"HeightMinus50000", &PlaceRules::Height, -50000.0, false},
    {"HeightAboveTheBalloons", &PlaceRules::Height, 100000.5, false},
    {"HeightMinusInfinity", &PlaceRules::Height, -Infinity, false},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; failures then print the row's name instead of raw bytes.
void PrintTo(const PlaceValueCase& value, std::ostream* out) { *out << value.Name; }

class PlaceValues : public testing::TestWithParam<PlaceValueCase> {};

// Each rule takes its edges and refuses what lies past them, and a place is refused for its
// first value outside its rule, whichever value that is.
TEST_P(PlaceValues, KeepTheirRule)
{
    EXPECT_EQ(GetParam().Rule->Admits(GetParam().Value), GetParam().Admitted);
    // All three starting values are within their rules, so only the one replaced below can get the
    // place refused.
    Location place("Place", "UTC", 10.0, 20.0, 30.0);
    // The last branch takes any rule that is neither latitude nor longitude, so a row for a
    // further rule would need its own branch here.
    if (GetParam().Rule == &PlaceRules::Latitude)
        place.SetLatitude(GetParam().Value);
    else if (GetParam().Rule == &PlaceRules::Longitude)
        place.SetLongitude(GetParam().Value);
    else
        place.SetHeight(GetParam().Value);
    EXPECT_EQ(PlaceRules::Admits(place), GetParam().Admitted);
    const PlaceRules::Coordinate* refused = PlaceRules::FirstRefused(place);
    // An admitted place has no refused coordinate, hence null on both sides; otherwise the
    // coordinate must carry the very rule of the row.
    EXPECT_EQ(refused != nullptr ? refused->Rule : nullptr, GetParam().Admitted ? nullptr : GetParam().Rule);
}

// GoogleTest needs these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PlaceValues, testing::ValuesIn(PlaceValueCases),
                         [](const testing::TestParamInfo<PlaceValueCase>& info) { return std::string(info.param.Name); });

// The reason gives the rule of the first value refused, then that value in the reader's culture.
TEST(PlaceRulesTest, TheReasonNamesTheFirstValueRefusedInTheReadersCulture)
{
    // Longitude and height are both out of range; only the longitude may be reported.
    const Location twice("Nowhere", "UTC", 12.0, -999.5, -50000.0);
    EXPECT_EQ(PlaceRules::StoredRefusal(twice),
              "A longitude lies between -180 and 180 degrees, not -999.5.");
    // Stays in force to the end of the test. The bounds are whole numbers, so only the refused
    // value shows the decimal comma.
    const CultureScope comma(test::DecimalCommaCulture());
    EXPECT_EQ(PlaceRules::StoredRefusal(twice),
              "A longitude lies between -180 and 180 degrees, not -999,5.");
    EXPECT_EQ(PlaceRules::StoredRefusal(Location("Rome", "Europe/Rome", 41.9, 12.5, 70.0)), "");
}

// The days a stored date may name are the days a date box takes.
struct NatalDayCase {
    const char* Name;
    LocalDateTime Natal;
    bool Admitted;
};

// The range is open at its end: 3499-12-31 23:59:59 is in, midnight one second later is out.
const NatalDayCase NatalDayCases[] = {
    {"FirstDay", LocalDateTime::FromFields(1, 1, 1), true},
    {"LastDayLateInTheEvening", LocalDateTime::FromFields(3499, 12, 31, 23, 59, 59), true},
    {"TheDayTheRangeEnds", LocalDateTime::FromFields(3500, 1, 1), false},
    {"Year4000", LocalDateTime::FromFields(4000, 7, 4, 11), false},
    {"Today", LocalDateTime::FromFields(2026, 12, 28, 8), true},
};

void PrintTo(const NatalDayCase& day, std::ostream* out) { *out << day.Name; }

class NatalDays : public testing::TestWithParam<NatalDayCase> {};

TEST_P(NatalDays, AreTheDaysTheEphemerisCovers)
{
    EXPECT_EQ(DateBounds::HoldsDay(GetParam().Natal), GetParam().Admitted);
    // The place is valid, so the day alone decides whether the record is admitted.
    const NatalRecord record("Ada", GetParam().Natal, "UTC", "London", 51.5, 0.0, 0.0);
    EXPECT_EQ(NatalRecordRules::Admits(record), GetParam().Admitted);
    EXPECT_EQ(NatalRecordRules::DayRefusal(GetParam().Natal).empty(), GetParam().Admitted);
}

INSTANTIATE_TEST_SUITE_P(Cases, NatalDays, testing::ValuesIn(NatalDayCases),
                         [](const testing::TestParamInfo<NatalDayCase>& info) { return std::string(info.param.Name); });

// A record's place is judged before its day, and each reason says what was stored.
TEST(NatalRecordRulesTest, ThePlaceIsJudgedBeforeTheDay)
{
    // Latitude and day are both bad here; correcting the latitude below lets the day's reason come
    // through.
    NatalRecord record("Ada", LocalDateTime::FromFields(4000, 7, 4), "UTC", "London", 400.0, 0.0, 0.0);
    EXPECT_EQ(NatalRecordRules::StoredRefusal(record),
              "A latitude lies between -90 and 90 degrees, not 400.");
    record.SetLatitude(51.5);
    EXPECT_EQ(NatalRecordRules::StoredRefusal(record),
              "The stored natal date 4000-07-04 lies outside the ephemeris, 0001-01-01 to 3499-12-31.");
    // With false the same sentence comes without the word "stored".
    EXPECT_EQ(NatalRecordRules::DayRefusal(record.NatalDateTime(), false),
              "The natal date 4000-07-04 lies outside the ephemeris, 0001-01-01 to 3499-12-31.");
}

}  // namespace
}  // namespace orbalt
