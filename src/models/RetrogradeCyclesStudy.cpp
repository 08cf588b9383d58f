/*
 * Searches for the retrograde cycles of the chosen bodies with a single generator type, so no
 * factory is involved.
 */
#include "models/RetrogradeCyclesStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/RetrogradeCycleEventFactory.h"
#include "events/generators/RetrogradeCyclesGenerator.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> RetrogradeCyclesStudy::ExportMetrics() const
{
    return RetrogradeCycleEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> RetrogradeCyclesStudy::StartSearch(SearchInputs& in)
{
    // The inputs own the generator; the reference is good only while they keep it.
    auto& generator = in.Make<RetrogradeCyclesGenerator>();
    return generator.GetAsync(Bodies, in.Progress, in.Token);
}

}  // namespace orbalt
