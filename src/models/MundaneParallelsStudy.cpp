/*
 * Searches for parallels between two body lists with a generator chosen by EventType, and exports
 * the metrics of the event factory for the study's reference plane.
 */
#include "models/MundaneParallelsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/MundaneParallelEventFactory.h"
#include "events/generators/MundaneParallelsGeneratorBase.h"
#include "events/generators/MundaneParallelsGeneratorFactory.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> MundaneParallelsStudy::ExportMetrics() const
{
    return MundaneParallelEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> MundaneParallelsStudy::StartSearch(SearchInputs& in)
{
    // EventType is used up here, in choosing the generator; no orb is passed, though the midpoint
    // parallels factory takes one.
    auto& generator = in.Adopt<MundaneParallelsGeneratorBase>(MundaneParallelsGeneratorFactory::Create(
        in.Ephemeris, in.Location, in.Start, in.End, in.FilterRunner, EventType));
    return generator.GetAsync(InnerBodies, OuterBodies, in.Progress, in.Token);
}

}  // namespace orbalt
