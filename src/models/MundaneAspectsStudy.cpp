/*
 * Passes two body lists and the aspect angles to a generator made from the search inputs, and
 * takes the export metrics from the event factory for the study's reference plane.
 */
#include "models/MundaneAspectsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/MundaneAspectEventFactory.h"
#include "events/generators/MundaneAspectsGenerator.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> MundaneAspectsStudy::ExportMetrics() const
{
    return MundaneAspectEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> MundaneAspectsStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<MundaneAspectsGenerator>();
    return generator.GetAsync(InnerBodies, OuterBodies, Aspects, in.Progress, in.Token);
}

}  // namespace orbalt
