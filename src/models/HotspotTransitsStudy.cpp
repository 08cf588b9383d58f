/*
 * Passes the bodies and hotspot degrees to a generator made from the search inputs, and takes the
 * metrics for export from the event factory for the study's reference plane.
 */
#include "models/HotspotTransitsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/HotspotTransitEventFactory.h"
#include "events/generators/HotspotTransitsGenerator.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> HotspotTransitsStudy::ExportMetrics() const
{
    return HotspotTransitEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> HotspotTransitsStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<HotspotTransitsGenerator>();
    return generator.GetAsync(Bodies, HotspotDegrees, in.Progress, in.Token);
}

}  // namespace orbalt
