/*
 * Takes its metrics from an event factory and starts its search through an asynchronous generator.
 */
#include "workspace/Models/MundaneArcsStudy.h"

#include "events/factories/MundaneArcEventFactory.h"
#include "events/generators/MundaneArcsGenerator.h"
#include "workspace/Models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> MundaneArcsStudy::ExportMetrics() const
{
    return MundaneArcEventFactory(ReferencePlane()).Metrics();
}

std::future<std::vector<Event>> MundaneArcsStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<MundaneArcsGenerator>();
    // Bodies and Arcs are the study's own inputs here; StartTime is not passed.
    return generator.GetAsync(Bodies, Arcs, in.Progress, in.Token);
}

}  // namespace orbalt
