#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "base/LocalDateTime.h"
#include "events/Event.h"

namespace orbalt {

// The statistics of an event list that the study view shows: how many events, the first
// and the last, and the average, shortest and longest interval between consecutive events,
// in days. The intervals are measured between the events' instants (UTC), so a change of
// summer time between two events does not lengthen or shorten them; the first and last
// date-times are the events' local ones, as the grid shows them.
struct EventStats {
    LocalDateTime FirstDateTime;
    LocalDateTime LastDateTime;
    std::int32_t Count = 0;
    double AverageInterval = 0.0;
    double MinimumInterval = 0.0;
    double MaximumInterval = 0.0;

    // In list order, as the list stands: a list out of time order gives negative intervals.
    // Runs on the calling thread; cheap enough (a few milliseconds for 100,000 events) to
    // call from a worker or, for small lists, from the UI thread.
    static EventStats ComputeEventStats(std::span<const std::shared_ptr<const Event>> events);
};

}  // namespace orbalt
