/*
 * Passes the orb, the eclipse kinds and the hotspot degrees to a generator made from the search
 * inputs, and takes the export metrics from the event factory for the study's reference plane.
 */
#include "models/LunarEclipseHotspotsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/LunarEclipseHotspotEventFactory.h"
#include "events/generators/LunarEclipseHotspotsGenerator.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> LunarEclipseHotspotsStudy::ExportMetrics() const
{
    return LunarEclipseHotspotEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> LunarEclipseHotspotsStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<LunarEclipseHotspotsGenerator>();
    return generator.GetAsync(TransitOrb, LunarEclipseTypes, HotspotDegrees, in.Progress, in.Token);
}

}  // namespace orbalt
