#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "events/generators/NorthernLimitTransitsGenerator.h"
#include "events/generators/SolarLimitTransitsGenerator.h"
#include "events/generators/SouthernLimitTransitsGenerator.h"

namespace orbalt {
namespace {

using namespace test;

template <typename Generator = SolarLimitTransitsGenerator>
std::shared_ptr<Generator> Make(const LocalDateTime& start, const LocalDateTime& end)
{
    return std::make_shared<Generator>(
        TropicalEphemeris(CoordinateOrigin::Geocentric, ReferencePlane::Equatorial), Greenwich(), start,
        end, nullptr);
}

std::vector<EventType> Types(const std::vector<Event>& events)
{
    std::vector<EventType> types;
    for (const Event& event : events)
        types.push_back(event.EventType());
    return types;
}

class SolarLimitTransitsGeneratorTest : public PoolTest {};

// Near the major lunar standstill of 2024-2025 the Moon's declination reaches about 28.6
// degrees either side of the equator, so twice a month it leaves the band between the
// tropical limits for a few days; at the minor standstill of 2015 it stayed within about
// 18.5 degrees and never reached them.
TEST_F(SolarLimitTransitsGeneratorTest, MoonLeavesTheTropicsOnlyNearTheMajorStandstill)
{
    using enum EventType;
    const std::vector<Body> moon = {GeoBody(Moon)};
    const LocalDateTime start = Local(2025, 1, 5), end = Local(2025, 2, 1);

    std::vector<Event> all = Search(*Make(start, end), moon);
    ASSERT_EQ(Types(all), (std::vector<EventType>{NorthernTransit, NorthernReturn, SouthernTransit, SouthernReturn}));
    Ephemeris& ephemeris = Make(start, end)->GetEphemeris();
    for (const Event& event : all) {
        double obliquity = ephemeris.GetTrueObliquity(event.DateTimeUtc().JulianDayNbr());
        double limit = (event.EventType() == NorthernTransit || event.EventType() == NorthernReturn) ? obliquity
                                                                                                      : -obliquity;
        EXPECT_NEAR(std::stod(event.EventMetrics()[3]), limit, 2e-5);
    }
    // Out of bounds for a few days around each extreme.
    EXPECT_NEAR(DaysBetween(all[1], all[0].DateTimeUtc().JulianDayNbr()), 5.5, 2.5);
    EXPECT_NEAR(DaysBetween(all[3], all[2].DateTimeUtc().JulianDayNbr()), 5.5, 2.5);
    EXPECT_TRUE(all[0].EventDescription().ends_with(" crosses above the northern tropical limit."));

    EXPECT_EQ(Types(Search(*Make<NorthernLimitTransitsGenerator>(start, end), moon)),
              (std::vector<EventType>{NorthernTransit, NorthernReturn}));
    EXPECT_EQ(Types(Search(*Make<SouthernLimitTransitsGenerator>(start, end), moon)),
              (std::vector<EventType>{SouthernTransit, SouthernReturn}));

    EXPECT_TRUE(Search(*Make(Local(2015, 10, 1), Local(2015, 11, 1)), moon).empty());
}

TEST_F(SolarLimitTransitsGeneratorTest, ReversedRangeAndCancellationGiveNoEvents)
{
    EXPECT_TRUE(Search(*Make(Local(2025, 2, 1), Local(2025, 1, 5)), {GeoBody(Moon)}).empty());
    auto generator = Make(Local(2025, 1, 5), Local(2025, 2, 1));
    ExpectCancelledAtFirstReport(*generator, {GeoBody(Moon)});
}

}  // namespace
}  // namespace orbalt
