#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "ephemeris/DateTimeUTC.h"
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

}  // namespace
}  // namespace orbalt
