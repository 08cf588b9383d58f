/*
 * Supplies the export columns of the hotspot kind and the generator call whose result the shared
 * run waits for.
 */
#include "models/AspectHotspotsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/AspectHotspotEventFactory.h"
#include "events/generators/AspectHotspotsGenerator.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> AspectHotspotsStudy::ExportMetrics() const
{
    return AspectHotspotEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> AspectHotspotsStudy::StartSearch(SearchInputs& in)
{
    // The inputs own the generator, so this reference stays good while the search runs.
    auto& generator = in.Make<AspectHotspotsGenerator>();
    return generator.GetAsync(TransitOrb, InnerBodies, OuterBodies, Aspects, HotspotDegrees, in.Progress, in.Token);
}

}  // namespace orbalt
