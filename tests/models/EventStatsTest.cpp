#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/EphemerisBodiesFactory.h"
#include "ephemeris/EphemerisFactory.h"
#include "events/factories/InferiorPlanetaryCycleEventFactory.h"
#include "events/generators/InferiorPlanetaryCyclesGenerator.h"
#include "models/EventStats.h"
#include "models/GeneratorStudy.h"

namespace orbalt {
namespace {

// An event at a local date-time in a zone, with its instant as the engine gives it.
std::shared_ptr<const Event> At(const LocalDateTime& local, const std::string& zone = "Etc/UTC")
{
    return std::make_shared<const Event>(DateTimeUTC(local, zone), local, EventType::SignIngress, "Sign Ingress",
                                         "An ingress.", std::vector<std::string>{});
}

TEST(EventStatsTest, NoEventsGiveZeros)
{
    const EventStats stats = EventStats::ComputeEventStats({});
    EXPECT_EQ(stats.Count, 0);
    EXPECT_EQ(stats.FirstDateTime, LocalDateTime());
    EXPECT_EQ(stats.LastDateTime, LocalDateTime());
    EXPECT_EQ(stats.AverageInterval, 0.0);
    EXPECT_EQ(stats.MinimumInterval, 0.0);
    EXPECT_EQ(stats.MaximumInterval, 0.0);
}

TEST(EventStatsTest, OneEventHasNoInterval)
{
    const EventList events = {At(test::Local(2024, 1, 1, 6))};
    const EventStats stats = EventStats::ComputeEventStats(events);
    EXPECT_EQ(stats.Count, 1);
    EXPECT_EQ(stats.FirstDateTime, test::Local(2024, 1, 1, 6));
    EXPECT_EQ(stats.LastDateTime, test::Local(2024, 1, 1, 6));
    EXPECT_EQ(stats.AverageInterval, 0.0);
    EXPECT_EQ(stats.MinimumInterval, 0.0);
    EXPECT_EQ(stats.MaximumInterval, 0.0);
}

TEST(EventStatsTest, IntervalsAreInDays)
{
    struct Case {
        std::vector<LocalDateTime> times;
        double average, minimum, maximum;
    };
    const Case cases[] = {
        {{test::Local(2024, 1, 1), test::Local(2024, 1, 2, 12), test::Local(2024, 1, 4)}, 1.5, 1.5, 1.5},
        {{test::Local(2024, 1, 1), test::Local(2024, 1, 2), test::Local(2024, 1, 4)}, 1.5, 1.0, 2.0},
        // Out of time order: nothing sorts, the intervals come out negative.
        {{test::Local(2024, 1, 4), test::Local(2024, 1, 2), test::Local(2024, 1, 1)}, -1.5, -2.0, -1.0},
    };
    for (const Case& c : cases) {
        EventList events;
        for (const LocalDateTime& time : c.times)
            events.push_back(At(time));
        const EventStats stats = EventStats::ComputeEventStats(events);
        EXPECT_EQ(stats.Count, 3);
        EXPECT_EQ(stats.FirstDateTime, c.times.front());
        EXPECT_EQ(stats.LastDateTime, c.times.back());
        EXPECT_DOUBLE_EQ(stats.AverageInterval, c.average);
        EXPECT_DOUBLE_EQ(stats.MinimumInterval, c.minimum);
        EXPECT_DOUBLE_EQ(stats.MaximumInterval, c.maximum);
    }
}

// New York moved its clocks forward at 02:00 on 2024-03-10: from midnight to noon of that
// day the clock shows 12 hours but only 11 pass.
TEST(EventStatsTest, IntervalsFollowTheInstantsAcrossASummerTimeChange)
{
    const EventList events = {At(test::Local(2024, 3, 10, 0), "America/New_York"),
                              At(test::Local(2024, 3, 10, 12), "America/New_York"),
                              At(test::Local(2024, 3, 11, 12), "America/New_York")};
    const EventStats stats = EventStats::ComputeEventStats(events);
    EXPECT_DOUBLE_EQ(stats.MinimumInterval, 11.0 / 24.0);
    EXPECT_DOUBLE_EQ(stats.MaximumInterval, 1.0);
    EXPECT_DOUBLE_EQ(stats.AverageInterval, (35.0 / 24.0) / 2.0);
    EXPECT_EQ(stats.FirstDateTime, test::Local(2024, 3, 10, 0));
    EXPECT_EQ(stats.LastDateTime, test::Local(2024, 3, 11, 12));
}

// Mercury's synodic cycles follow each other without a gap, so the interval from one cycle's
// event to the next is the sum of the first cycle's four periods. In Berlin the cycle of
// 2023-12-13 to 2024-04-01 spans the night the clocks moved forward (Mar 31); its periods
// must still add up to the interval the statistics give, 110.6287 days (PyEphem's stations),
// and to the next cycle's "Event Interval".
TEST(EventStatsTest, ACycleStudysIntervalsAreTheSumsOfItsPeriods)
{
    test::EnsurePool();
    const Location berlin("Berlin", "Europe/Berlin", 52.52, 13.405, 112.0);
    auto ephemeris = EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                             ReferencePlane::Ecliptic);
    const Body mercury = EphemerisBodiesFactory::Build(CoordinateOrigin::Geocentric)->BodiesByNbr().at(2);
    auto generator = std::make_shared<InferiorPlanetaryCyclesGenerator>(ephemeris, berlin, test::Local(2023, 12, 1),
                                                                        test::Local(2024, 8, 10), nullptr);
    std::vector<Event> found = generator->GetAsync({mercury}, [](int) {}, {}).get();
    ASSERT_EQ(found.size(), 2u);

    const InferiorPlanetaryCycleEventFactory factory(ReferencePlane::Ecliptic);
    double periods = 0.0;
    std::size_t intervalColumn = 0;
    for (std::size_t i = 0; i < factory.Metrics().size(); ++i) {
        const std::string& header = factory.Metrics()[i].Header;
        if (header.ends_with("Period (days)"))
            periods += std::stod(found[0].EventMetrics()[i]);
        if (header == "Event Interval")
            intervalColumn = i;
    }
    EventList events;
    for (const Event& event : found)
        events.push_back(std::make_shared<const Event>(event));
    const EventStats stats = EventStats::ComputeEventStats(events);
    EXPECT_NEAR(stats.MinimumInterval, 110.6287, 0.002);
    // Four periods, each rounded to a thousandth.
    EXPECT_NEAR(periods, stats.MinimumInterval, 0.002);
    EXPECT_NEAR(std::stod(found[1].EventMetrics()[intervalColumn]), stats.MinimumInterval, 0.0005);
}

}  // namespace
}  // namespace orbalt
