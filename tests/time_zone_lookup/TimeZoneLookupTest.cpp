#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/Errors.h"
#include "time_zone_lookup/TimeZoneLookup.h"

namespace orbalt {
namespace {

struct Place {
    const char* name;
    double latitude;
    double longitude;
    const char* zoneId;
};

void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

// Places whose zone is known from the ground: border towns facing each other, zones inside
// zones, islands either side of the date line, the open sea and the poles.
const Place Places[] = {
    // Spain and Portugal, across the Guadiana near Badajoz and across the Minho at Tui.
    {"Badajoz", 38.8794, -6.9707, "Europe/Madrid"},
    {"Elvas", 38.8810, -7.1628, "Europe/Lisbon"},
    {"Tui", 42.0479, -8.6446, "Europe/Madrid"},
    {"Valenca", 42.0297, -8.6434, "Europe/Lisbon"},
    {"Madrid", 40.4168, -3.7038, "Europe/Madrid"},
    {"Lisbon", 38.7223, -9.1393, "Europe/Lisbon"},
    // The Rio Grande between Texas and Chihuahua.
    {"ElPaso", 31.7619, -106.4850, "America/Denver"},
    {"CiudadJuarez", 31.6904, -106.4245, "America/Ciudad_Juarez"},
    // Arizona keeps standard time; the Navajo Nation keeps daylight time, and the Hopi
    // reservation inside it does not.
    {"Flagstaff", 35.1983, -111.6513, "America/Phoenix"},
    {"WindowRock_Navajo", 35.6803, -109.0526, "America/Denver"},
    {"TubaCity_Navajo", 36.1350, -111.2400, "America/Denver"},
    {"Kykotsmovi_Hopi", 35.8740, -110.6230, "America/Phoenix"},
    // Xinjiang keeps its own zone in the IANA database (Asia/Kashgar is a link to it).
    {"Kashgar", 39.4704, 75.9898, "Asia/Urumqi"},
    {"Beijing", 39.9042, 116.4074, "Asia/Shanghai"},
    // Other borders.
    {"Strasbourg", 48.5734, 7.7521, "Europe/Paris"},
    {"Kehl", 48.5727, 7.8150, "Europe/Berlin"},
    {"Detroit", 42.3314, -83.0458, "America/Detroit"},
    {"Windsor", 42.3149, -83.0364, "America/Toronto"},
    {"Gibraltar", 36.1408, -5.3536, "Europe/Gibraltar"},
    {"LaLinea", 36.1683, -5.3486, "Europe/Madrid"},
    {"Tijuana", 32.5149, -117.0382, "America/Tijuana"},
    {"SanDiego", 32.7157, -117.1611, "America/Los_Angeles"},
    {"BrokenHill", -31.9535, 141.4539, "Australia/Broken_Hill"},
    {"Sydney", -33.8688, 151.2093, "Australia/Sydney"},
    {"LordHoweIsland", -31.5553, 159.0821, "Australia/Lord_Howe"},
    {"Greenwich", 51.4779, 0.0, "Europe/London"},
    {"Kathmandu", 27.7172, 85.3240, "Asia/Kathmandu"},
    {"Indianapolis", 39.7684, -86.1581, "America/Indiana/Indianapolis"},
    {"Reykjavik", 64.1466, -21.9426, "Atlantic/Reykjavik"},
    {"CapeTown", -33.9249, 18.4241, "Africa/Johannesburg"},
    // Samoa and American Samoa, neighbours on either side of the date line.
    {"Apia", -13.8333, -171.7667, "Pacific/Apia"},
    {"PagoPago", -14.2756, -170.7020, "Pacific/Pago_Pago"},
    {"Honolulu", 21.3069, -157.8583, "Pacific/Honolulu"},
    {"ChathamIslands", -43.9500, -176.5500, "Pacific/Chatham"},
    // The open sea: the nautical band of the longitude.
    {"MidPacific", 20.0, -140.0, "Etc/GMT+9"},
    {"SouthPacific", -40.0, -120.0, "Etc/GMT+8"},
    {"MidAtlantic", 30.0, -40.0, "Etc/GMT+3"},
    {"IndianOcean", -30.0, 80.0, "Etc/GMT-5"},
    {"GulfOfGuinea", 0.0, 0.0, "Etc/GMT"},
    // The poles: the Arctic Ocean, and the South Pole station on New Zealand time.
    {"NorthPole", 90.0, 0.0, "Etc/GMT"},
    {"NorthPoleFarEast", 90.0, 100.0, "Etc/GMT-7"},
    {"SouthPole", -90.0, 0.0, "Antarctica/McMurdo"},
    // The 180th meridian, over Chukotka and at sea on the equator.
    {"Chukotka_East180", 67.0, 180.0, "Asia/Anadyr"},
    {"Chukotka_West180", 67.0, -180.0, "Asia/Anadyr"},
    {"Equator_East180", 0.0, 180.0, "Etc/GMT-12"},
    {"Equator_West180", 0.0, -180.0, "Etc/GMT+12"},
};

class TimeZoneOfPlace : public testing::TestWithParam<Place> {};

TEST_P(TimeZoneOfPlace, IsTheZoneOfThatPlace)
{
    const Place& place = GetParam();
    EXPECT_EQ(test::SharedTimeZoneLookup().ZoneIdOf(place.latitude, place.longitude), place.zoneId);
}

INSTANTIATE_TEST_SUITE_P(Places, TimeZoneOfPlace, testing::ValuesIn(Places),
                         [](const testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

TEST(TimeZoneLookup, LongitudesBeyondTheUsualRangeWrapAround)
{
    const auto& lookup = test::SharedTimeZoneLookup();
    EXPECT_EQ(lookup.ZoneIdOf(40.4168, -3.7038 + 360.0), "Europe/Madrid");
    EXPECT_EQ(lookup.ZoneIdOf(40.4168, -3.7038 - 720.0), "Europe/Madrid");
    EXPECT_EQ(lookup.ZoneIdOf(35.6762, 139.6503 - 360.0), "Asia/Tokyo");
    EXPECT_EQ(lookup.ZoneIdOf(20.0, 220.0), "Etc/GMT+9");
}

TEST(TimeZoneLookup, LatitudesBeyondThePolesCountAsThePole)
{
    const auto& lookup = test::SharedTimeZoneLookup();
    EXPECT_EQ(lookup.ZoneIdOf(95.0, 100.0), "Etc/GMT-7");
    EXPECT_EQ(lookup.ZoneIdOf(-1000.0, 0.0), "Antarctica/McMurdo");
}

TEST(TimeZoneLookup, ACoordinateThatIsNotANumberIsRefused)
{
    const auto& lookup = test::SharedTimeZoneLookup();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_THROW(lookup.ZoneIdOf(nan, 0.0), ArgumentOutOfRangeError);
    EXPECT_THROW(lookup.ZoneIdOf(0.0, nan), ArgumentOutOfRangeError);
    EXPECT_THROW(lookup.ZoneIdOf(0.0, -infinity), ArgumentOutOfRangeError);
}

// Many threads asking at once, each first time in its tiles, give the answers one thread gives.
TEST(TimeZoneLookup, ThreadsSharingANewLookupAgreeWithOneThread)
{
    const TimeZoneLookup shared(test::TimeZoneDataFolder());
    const TimeZoneLookup alone(test::TimeZoneDataFolder());
    std::vector<std::pair<double, double>> points;
    for (int step = 0; step < 400; ++step)
        points.emplace_back(-60.0 + std::fmod(step * 37.77, 130.0), -180.0 + std::fmod(step * 91.13, 360.0));
    for (const auto& place : Places)
        points.emplace_back(place.latitude, place.longitude);

    constexpr int ThreadCount = 8;
    std::vector<std::vector<std::string>> answers(ThreadCount);
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < ThreadCount; ++thread)
            threads.emplace_back([&, thread] {
                for (const auto& [latitude, longitude] : points)
                    answers[thread].push_back(shared.ZoneIdOf(latitude, longitude));
            });
    }
    for (std::size_t at = 0; at < points.size(); ++at) {
        const std::string expected = alone.ZoneIdOf(points[at].first, points[at].second);
        for (int thread = 0; thread < ThreadCount; ++thread)
            ASSERT_EQ(answers[thread][at], expected) << points[at].first << ", " << points[at].second;
    }
}

}  // namespace
}  // namespace orbalt
