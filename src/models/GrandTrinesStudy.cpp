/*
 * Starts the search by handing three body lists and a single orb to a generator made from the
 * search inputs, while the export metrics come from the event factory for the study's reference
 * plane.
 */
#include "models/GrandTrinesStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/GrandTrineEventFactory.h"
#include "events/generators/GrandTrinesGenerator.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> GrandTrinesStudy::ExportMetrics() const
{
    return GrandTrineEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> GrandTrinesStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<GrandTrinesGenerator>();
    return generator.GetAsync(InnerBodies, MiddleBodies, OuterBodies, AspectOrb, in.Progress, in.Token);
}

}  // namespace orbalt
