#include "events/generators/SolarEclipseHotspotsGenerator.h"

#include <utility>

#include "base/TaskFuture.h"
#include "events/factories/SolarEclipseHotspotEventFactory.h"
#include "events/generators/SolarEclipseKind.h"

namespace orbalt {

TaskFuture<std::vector<Event>> SolarEclipseHotspotsGenerator::GetAsync(double transitOrb,
                                                                       std::vector<SolarEclipseType> eclipseTypes,
                                                                       std::vector<double> hotspots,
                                                                       ProgressCallback progress,
                                                                       std::stop_token token)
{
    return GetEclipseHotspotsAsync<SolarEclipseKind, SolarEclipseHotspotEventFactory>(
        EventType::SolarEclipseHotspot, transitOrb, std::move(eclipseTypes), std::move(hotspots), std::move(progress),
        std::move(token));
}

}  // namespace orbalt
