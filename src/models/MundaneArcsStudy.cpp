/*
 * Measures travel from a start made of a date and a separate time of day, and searches from that
 * moment instead of the start already in the inputs.
 */
#include "models/MundaneArcsStudy.h"

#include <chrono>

#include "base/TaskFuture.h"
#include "events/factories/MundaneArcEventFactory.h"
#include "events/generators/MundaneArcsGenerator.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> MundaneArcsStudy::ExportMetrics() const
{
    return MundaneArcEventFactory(ReferencePlane()).Metrics();
}

LocalDateTime MundaneArcsStudy::SearchStart() const
{
    const date::local_time<Ticks> start = StartDateTime().Time();
    // Flooring to days drops the time held in StartDateTime before StartTime is added: 5 March
    // 14:30 with a StartTime of 06:00 gives 5 March 06:00. Without it the two times would add up
    // to 20:30.
    return LocalDateTime(date::local_time<Ticks>(std::chrono::floor<date::days>(start)) + StartTime);
}

TaskFuture<std::vector<Event>> MundaneArcsStudy::StartSearch(SearchInputs& in)
{
    // Replaced before Make, so that the generator is made from inputs that already carry the
    // combined start.
    in.Start = SearchStart();
    auto& generator = in.Make<MundaneArcsGenerator>();
    return generator.GetAsync(Bodies, Arcs, in.Progress, in.Token);
}

}  // namespace orbalt
