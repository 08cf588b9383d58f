#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "TestSupport.h"
#include "events/generators/AspectHotspotsGenerator.h"

namespace orbalt {
namespace {

using namespace orbalt::test;

struct HotspotCase {
    const char* Name;
    double TransitOrb;
    std::vector<double> Hotspots;
    std::vector<std::string> ExpectedHotspotColumns;  // in list order
};

void PrintTo(const HotspotCase& c, std::ostream* os) { *os << c.Name; }

// The new Moon of 2023-03-21 17:23 UT (USNO "Phases of the Moon" 2023) fell a day after the
// March equinox, with both bodies near 0°50' Aries: the orb window of a hotspot must wrap
// through 0.
class NewMoonOnHotspots : public testing::WithParamInterface<HotspotCase>, public PoolTest {};

const HotspotCase hotspotCases[] = {
    {"WrapsThroughZero", 2.0, {359.0}, {"359.00000"}},
    {"OutOfOrb", 2.0, {358.0, 5.0}, {}},
    // One event per hotspot in reach, in list order; a degree in reach of both bodies
    // gives one event, not two.
    {"SeveralInReach", 2.0, {1.0, 200.0, 0.5, 359.0}, {"1.00000", "0.50000", "359.00000"}},
    {"EmptyList", 2.0, {}, {}},
};

TEST_P(NewMoonOnHotspots, ActivatesTheDegreesWithinOrb)
{
    const HotspotCase& c = GetParam();
    auto ephemeris = Geocentric();
    auto generator =
        std::make_shared<AspectHotspotsGenerator>(ephemeris, Greenwich(), Local(2023, 3, 18), Local(2023, 3, 25), nullptr);
    auto events = generator
                      ->GetAsync(c.TransitOrb, Bodies(*ephemeris, {Moon}), Bodies(*ephemeris, {Sun}), {0}, c.Hotspots,
                                 {}, {})
                      .get();
    ASSERT_EQ(events.size(), c.ExpectedHotspotColumns.size());
    std::vector<std::string> hotspotColumns;
    for (const Event& event : events) {
        EXPECT_EQ(event.EventType(), EventType::AspectHotspot);
        EXPECT_NEAR(MinutesBetween(event.DateTimeUtc().JulianDayNbr(), JulianDay(2023, 3, 21, 17, 23)), 0.0, 1.5);
        EXPECT_EQ(event.EventMetrics().size(), 18u);
        hotspotColumns.push_back(event.EventMetrics()[15]);
    }
    // Same instant: the sort leaves their order open.
    std::sort(hotspotColumns.begin(), hotspotColumns.end());
    std::vector<std::string> expected = c.ExpectedHotspotColumns;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(hotspotColumns, expected);
}

INSTANTIATE_TEST_SUITE_P(March2023, NewMoonOnHotspots, testing::ValuesIn(hotspotCases),
                         [](const auto& info) { return std::string(info.param.Name); });

class AspectHotspotsGeneratorTest : public PoolTest {};

// The great conjunction of Jupiter and Saturn, 2020-12-21 18:20 UT (Sky & Telescope), at
// 0°29' Aquarius: two hotspots in reach, each asked of the filter with the same bodies.
TEST_F(AspectHotspotsGeneratorTest, FilterRunsOncePerActivatedHotspot)
{
    auto ephemeris = Geocentric();
    auto filter = std::make_shared<RecordingFilter>(false);
    auto generator = std::make_shared<AspectHotspotsGenerator>(ephemeris, Greenwich(), Local(2020, 12, 15),
                                                               Local(2020, 12, 28), filter);
    auto events = generator
                      ->GetAsync(1.0, Bodies(*ephemeris, {Jupiter}), Bodies(*ephemeris, {Saturn}), {0},
                                 {300.0, 301.0, 310.0}, {}, {})
                      .get();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(filter->Calls(), (std::vector<std::vector<int>>{{Jupiter, Saturn, -1}, {Jupiter, Saturn, -1}}));
}

}  // namespace
}  // namespace orbalt
