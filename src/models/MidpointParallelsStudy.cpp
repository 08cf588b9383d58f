/*
 * Searches for parallels to midpoints with a generator chosen by EventType; the export metrics
 * come from the event factory for the study's reference plane.
 */
#include "models/MidpointParallelsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/MidpointParallelEventFactory.h"
#include "events/generators/MidpointParallelsGeneratorBase.h"
#include "events/generators/MidpointParallelsGeneratorFactory.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> MidpointParallelsStudy::ExportMetrics() const
{
    return MidpointParallelEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> MidpointParallelsStudy::StartSearch(SearchInputs& in)
{
    // Orb goes to the factory, between the end of the span and the filter, and not to GetAsync as
    // in the grand trine and lunar eclipse searches.
    auto& generator = in.Adopt<MidpointParallelsGeneratorBase>(MidpointParallelsGeneratorFactory::Create(
        in.Ephemeris, in.Location, in.Start, in.End, Orb, in.FilterRunner, EventType));
    return generator.GetAsync(InnerBodies, OuterBodies, TransitingBodies, in.Progress, in.Token);
}

}  // namespace orbalt
