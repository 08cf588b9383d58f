/*
 * Searches for solar eclipses near the chosen degrees, with the orb deciding how near.
 */
#include "models/SolarEclipseHotspotsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/SolarEclipseHotspotEventFactory.h"
#include "events/generators/SolarEclipseHotspotsGenerator.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> SolarEclipseHotspotsStudy::ExportMetrics() const
{
    return SolarEclipseHotspotEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> SolarEclipseHotspotsStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<SolarEclipseHotspotsGenerator>();
    // The generator must outlive this function, as the search may still be running when the future
    // is returned; the inputs hold it until then.
    return generator.GetAsync(TransitOrb, SolarEclipseTypes, HotspotDegrees, in.Progress, in.Token);
}

}  // namespace orbalt
