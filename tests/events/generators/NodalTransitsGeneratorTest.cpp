#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "events/generators/AscendingNodeTransitsGenerator.h"
#include "events/generators/DescendingNodeTransitsGenerator.h"
#include "events/generators/NodalTransitsGenerator.h"

namespace orbalt {
namespace {

using namespace test;

template <typename Generator = NodalTransitsGenerator>
std::shared_ptr<Generator> Make(ReferencePlane plane, const LocalDateTime& start, const LocalDateTime& end)
{
    return std::make_shared<Generator>(TropicalEphemeris(CoordinateOrigin::Geocentric, plane),
                                       Greenwich(), start, end, nullptr);
}

class NodalTransitsGeneratorTest : public PoolTest {};

// Solar eclipses happen with the Moon at a node, those of odd Saros series at the ascending
// node, of even series at the descending node (NASA eclipse catalogue): 2024-04-08 18:17 UT
// total, Saros 139; 2024-10-02 18:45 UT annular, Saros 144. Each class reports its own
// kind of the same crossings, all with the Moon on the ecliptic.
TEST_F(NodalTransitsGeneratorTest, MoonCrossesTheEclipticAtItsNodesDuringSolarEclipses)
{
    struct Case {
        LocalDateTime start, end;
        double eclipse;
        EventType node;
    };
    const Case cases[] = {
        {Local(2024, 4, 1), Local(2024, 4, 29), JulianDay(2024, 4, 8, 18, 17),
         EventType::AscendingNodeTransit},
        {Local(2024, 9, 25), Local(2024, 10, 23), JulianDay(2024, 10, 2, 18, 45),
         EventType::DescendingNodeTransit},
    };
    const std::vector<Body> moon = {GeoBody(Moon)};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.node));
        std::vector<Event> all = Search(*Make(ReferencePlane::Ecliptic, c.start, c.end), moon);
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[0].EventType(), c.node);
        EXPECT_NEAR(DaysBetween(all[0], c.eclipse), 0.0, 1.0);
        EXPECT_NE(all[1].EventType(), c.node);
        // Half a draconic month (27.21 days) later the Moon crosses at the other node.
        EXPECT_NEAR(DaysBetween(all[1], all[0].DateTimeUtc().JulianDayNbr()), 13.6, 1.0);
        for (const Event& event : all)
            EXPECT_EQ(std::stod(event.EventMetrics()[3]), 0.0);

        std::vector<Event> ascending =
            Search(*Make<AscendingNodeTransitsGenerator>(ReferencePlane::Ecliptic, c.start, c.end), moon);
        std::vector<Event> descending =
            Search(*Make<DescendingNodeTransitsGenerator>(ReferencePlane::Ecliptic, c.start, c.end), moon);
        ASSERT_EQ(ascending.size(), 1u);
        ASSERT_EQ(descending.size(), 1u);
        EXPECT_EQ(ascending[0].EventType(), EventType::AscendingNodeTransit);
        EXPECT_EQ(descending[0].EventType(), EventType::DescendingNodeTransit);
        const Event& ascendingInAll = c.node == EventType::AscendingNodeTransit ? all[0] : all[1];
        EXPECT_EQ(ascending[0].DateTimeUtc().JulianDayNbr(), ascendingInAll.DateTimeUtc().JulianDayNbr());
    }
}

// On the equatorial plane the nodes are the equinoxes for the Sun. USNO, Earth's seasons
// 2024: March equinox 2024-03-20 03:06 UT, September equinox 2024-09-22 12:44 UT.
TEST_F(NodalTransitsGeneratorTest, SunCrossesTheCelestialEquatorAtTheEquinoxes)
{
    std::vector<Event> events =
        Search(*Make(ReferencePlane::Equatorial, Local(2024, 3, 1), Local(2024, 10, 1)),
                     {GeoBody(Sun)});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].EventType(), EventType::AscendingNodeTransit);
    EXPECT_NEAR(DaysBetween(events[0], JulianDay(2024, 3, 20, 3, 6)), 0.0, 0.01);
    EXPECT_EQ(events[1].EventType(), EventType::DescendingNodeTransit);
    EXPECT_NEAR(DaysBetween(events[1], JulianDay(2024, 9, 22, 12, 44)), 0.0, 0.01);
    EXPECT_TRUE(events[0].EventDescription().ends_with(" crosses its north node."));
    EXPECT_EQ(events[0].EventMetrics().back(), "");
}

TEST_F(NodalTransitsGeneratorTest, FilterDecidesEachCrossing)
{
    for (bool answer : {false, true}) {
        auto filter = FixedAnswer(answer);
        auto generator = std::make_shared<NodalTransitsGenerator>(
            TropicalEphemeris(CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic), Greenwich(),
            Local(2024, 4, 1), Local(2024, 4, 29), filter);
        std::vector<Event> events = Search(*generator, {GeoBody(Moon)});
        EXPECT_EQ(filter->Runs(), 2);
        EXPECT_EQ(events.size(), answer ? 2u : 0u);
    }
}

TEST_F(NodalTransitsGeneratorTest, ReversedRangeAndCancellationGiveNoEvents)
{
    EXPECT_TRUE(Search(*Make(ReferencePlane::Ecliptic, Local(2024, 4, 29), Local(2024, 4, 1)),
                             {GeoBody(Moon)})
                    .empty());
    auto generator = Make(ReferencePlane::Ecliptic, Local(2024, 4, 1), Local(2024, 4, 29));
    ExpectCancelledAtFirstReport(*generator, {GeoBody(Moon)});
}

}  // namespace
}  // namespace orbalt
