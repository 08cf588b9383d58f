#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "events/generators/LatitudeExtremaGenerator.h"
#include "events/generators/SpeedExtremaGenerator.h"

// A body's extremes must not depend on which other bodies are searched with it: a fast body
// beside it (the Moon, heliocentric Mercury) must not change where the slower body's
// extremes are refined to, nor which of them the clean-up keeps.
namespace orbalt {
namespace {

using namespace test;

enum class Family { Speed, Latitude };

struct CompanionCase {
    const char* Name;
    Family Kind;
    CoordinateOrigin Origin;
    int Body;
    std::vector<int> Others;
    LocalDateTime Start, End;
};

void PrintTo(const CompanionCase& c, std::ostream* os) { *os << c.Name; }

std::vector<Event> FindExtremes(const CompanionCase& c, const std::vector<int>& numbers)
{
    auto ephemeris = TropicalEphemeris(c.Origin, ReferencePlane::Ecliptic);
    const std::vector<Body> bodies = Bodies(*ephemeris, numbers);
    if (c.Kind == Family::Speed)
        return Search(*std::make_shared<SpeedExtremaGenerator>(ephemeris, Greenwich(), c.Start, c.End, nullptr),
                      bodies);
    return Search(*std::make_shared<LatitudeExtremaGenerator>(ephemeris, Greenwich(), c.Start, c.End, nullptr),
                  bodies);
}

std::vector<Event> EventsOf(const std::vector<Event>& events, const std::string& bodyName)
{
    std::vector<Event> kept;
    for (const Event& event : events)
        if (event.EventMetrics().at(0) == bodyName)
            kept.push_back(event);
    return kept;
}

std::string Listing(const std::vector<Event>& events)
{
    std::ostringstream text;
    text.precision(17);
    for (const Event& event : events)
        text << "\n  " << static_cast<int>(event.EventType()) << " " << Instant(event);
    return text.str();
}

class ExtremaOtherBodiesTest : public testing::WithParamInterface<CompanionCase>, public PoolTest {};

TEST_P(ExtremaOtherBodiesTest, ABodysExtremesAmongOthersAreItsExtremesAlone)
{
    const CompanionCase& c = GetParam();
    const std::string name =
        TropicalEphemeris(c.Origin)->EphemerisBodies().BodiesByNbr().at(c.Body).Name();
    std::vector<int> together{c.Body};
    together.insert(together.end(), c.Others.begin(), c.Others.end());

    const std::vector<Event> alone = FindExtremes(c, {c.Body});
    ASSERT_GE(alone.size(), 1u);
    const std::vector<Event> all = FindExtremes(c, together);
    // The other bodies have extremes of their own in the range.
    ASSERT_GT(all.size(), alone.size()) << Listing(all);
    const std::vector<Event> among = EventsOf(all, name);
    ASSERT_EQ(among.size(), alone.size()) << "alone" << Listing(alone) << "\namong others" << Listing(among);
    for (std::size_t i = 0; i < alone.size(); ++i) {
        EXPECT_EQ(among[i].EventType(), alone[i].EventType()) << i;
        // The body is sampled at the same instants either way, so refined to the bit alike.
        EXPECT_EQ(Instant(among[i]), Instant(alone[i]))
            << i << ": " << MinutesBetween(Instant(among[i]), Instant(alone[i])) << " minutes apart";
        // All but the interval since the event before, which may be another body's.
        const auto& metrics = among[i].EventMetrics();
        const auto& expected = alone[i].EventMetrics();
        EXPECT_EQ(std::vector<std::string>(metrics.begin(), metrics.end() - 1),
                  std::vector<std::string>(expected.begin(), expected.end() - 1))
            << i;
    }
}

// Geocentric Mars has speed and latitude extremes in 2026. Heliocentric Pluto's speed in
// longitude peaked in the 1980s, about its perihelion of 1989; heliocentric Saturn reached
// its greatest latitude in 2012 and its least in 2027.
const CompanionCase companionCases[] = {
    {"MarsSpeedWithTheMoon", Family::Speed, CoordinateOrigin::Geocentric, Mars, {Moon},
     Local(2026, 1, 1), Local(2027, 1, 1)},
    {"MarsLatitudeWithTheMoon", Family::Latitude, CoordinateOrigin::Geocentric, Mars, {Moon},
     Local(2026, 1, 1), Local(2027, 1, 1)},
    {"HeliocentricPlutoSpeedWithMercury", Family::Speed, CoordinateOrigin::Heliocentric, Pluto, {Mercury},
     Local(1975, 1, 1), Local(1995, 1, 1)},
    {"HeliocentricSaturnLatitudeWithMercury", Family::Latitude, CoordinateOrigin::Heliocentric, Saturn, {Mercury},
     Local(2005, 1, 1), Local(2030, 1, 1)},
};

INSTANTIATE_TEST_SUITE_P(Bodies, ExtremaOtherBodiesTest, testing::ValuesIn(companionCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
