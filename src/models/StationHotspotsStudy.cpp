/*
 * Searches for stations near the chosen degrees through a generator picked by event type.
 */
#include "models/StationHotspotsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/StationHotspotEventFactory.h"
#include "events/generators/StationHotspotsGeneratorBase.h"
#include "events/generators/StationHotspotsGeneratorFactory.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> StationHotspotsStudy::ExportMetrics() const
{
    return StationHotspotEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> StationHotspotsStudy::StartSearch(SearchInputs& in)
{
    // A factory result that is null or of another family makes Adopt throw, so the reference below
    // is always to a live generator of this family.
    auto& generator = in.Adopt<StationHotspotsGeneratorBase>(StationHotspotsGeneratorFactory::Create(
        in.Ephemeris, in.Location, in.Start, in.End, in.FilterRunner, EventType));
    return generator.GetAsync(Bodies, HotspotDegrees, TransitOrb, in.Progress, in.Token);
}

}  // namespace orbalt
