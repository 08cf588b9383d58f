/*
 * Checks the sea zone of a longitude alone, one test per row of a table that probes band centres,
 * the edges between bands and both ends of the range.
 */
#include <string>

#include <gtest/gtest.h>

#include "time_zone_lookup/SeaZone.h"

namespace orbalt {
namespace {

// The sign in zoneId runs against the longitude's: 45.0 / 15 is 3 bands east, hence Etc/GMT-3. At
// 172.4 the quotient is 11.49, giving 11; at 172.5 it is 11.5, giving 12.
struct Band {
    const char* name;
    double longitude;
    const char* zoneId;
};

void PrintTo(const Band& band, std::ostream* out) { *out << band.name; }

// Bands of 15 degrees centred on the multiples of 15; halves go away from Greenwich.
const Band Bands[] = {
    {"Greenwich", 0.0, "Etc/GMT"},
    {"JustInsideGreenwichEast", 7.4999, "Etc/GMT"},
    {"JustInsideGreenwichWest", -7.4999, "Etc/GMT"},
    {"HalfEast", 7.5, "Etc/GMT-1"},
    {"HalfWest", -7.5, "Etc/GMT+1"},
    {"FortyFiveEast", 45.0, "Etc/GMT-3"},
    {"NinetyWest", -90.0, "Etc/GMT+6"},
    {"ElevenBandsEast", 172.4, "Etc/GMT-11"},
    {"TwelveBandsEast", 172.5, "Etc/GMT-12"},
    {"DateLineEast", 180.0, "Etc/GMT-12"},
    {"DateLineWest", -180.0, "Etc/GMT+12"},
};

class SeaZoneOfLongitude : public testing::TestWithParam<Band> {};

TEST_P(SeaZoneOfLongitude, IsItsNauticalBand)
{
    EXPECT_EQ(SeaZoneId(GetParam().longitude), GetParam().zoneId);
}

INSTANTIATE_TEST_SUITE_P(Bands, SeaZoneOfLongitude, testing::ValuesIn(Bands),
                         [](const testing::TestParamInfo<Band>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbalt
