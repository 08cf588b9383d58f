/*
 * Reduces an event list to its count, end points and interval statistics in one pass. Each instant
 * becomes whole ticks, neighbours are subtracted as integers, and only the differences are turned
 * into days. An empty list or a single event returns early with its intervals at 0.
 */
#include "models/EventStats.h"

#include <chrono>
#include <cmath>
#include <limits>

#include <date/date.h>

namespace orbalt {
namespace {

constexpr double TicksPerDay = 864'000'000'000.0;

// The instant of an event in ticks since 0001-01-01 UTC, from its UTC calendar fields.
std::int64_t UtcTicks(const Event& event)
{
    // sys_days counts from 1970-01-01, so earlier instants give negative ticks; the starting point
    // cancels out in the differences.
    const DateTimeUTC& utc = event.DateTimeUtc();
    const date::sys_days day = date::year(utc.Year()) / utc.Month() / utc.Day();
    const std::int64_t wholeDays = day.time_since_epoch().count();
    const double secondsOfDay = utc.Hour() * 3600.0 + utc.Minute() * 60.0 + utc.Seconds();
    // Rounds to the nearest tick of 100 ns: 06:00:00 is 21,600 seconds, or 216,000,000,000 ticks.
    return wholeDays * static_cast<std::int64_t>(TicksPerDay) + std::llround(secondsOfDay * 1e7);
}

}  // namespace

EventStats EventStats::ComputeEventStats(std::span<const std::shared_ptr<const Event>> events)
{
    EventStats stats;
    const std::size_t n = events.size();
    if (n == 0)
        return stats;
    stats.FirstDateTime = events.front()->DateTime();
    stats.LastDateTime = events.back()->DateTime();
    stats.Count = static_cast<std::int32_t>(n);
    if (n == 1)
        return stats;

    std::int64_t previous = UtcTicks(*events[0]);
    const std::int64_t first = previous;
    // Opposite extremes make the first interval replace both.
    double minimum = std::numeric_limits<double>::max();
    double maximum = std::numeric_limits<double>::lowest();
    for (std::size_t i = 1; i < n; ++i) {
        const std::int64_t current = UtcTicks(*events[i]);
        const double days = static_cast<double>(current - previous) / TicksPerDay;
        if (days < minimum)
            minimum = days;
        if (days > maximum)
            maximum = days;
        previous = current;
    }
    // The intervals add up to last minus first: events at days 0, 1 and 4 average 4 / 2 = 2.
    stats.AverageInterval = static_cast<double>(previous - first) / TicksPerDay / static_cast<double>(n - 1);
    stats.MinimumInterval = minimum;
    stats.MaximumInterval = maximum;
    return stats;
}

}  // namespace orbalt
