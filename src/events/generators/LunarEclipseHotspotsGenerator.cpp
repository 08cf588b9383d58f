/*
 * Starts the search for lunar eclipses near given degrees, by binding the base class's shared
 * hotspot search to the lunar kind and the hotspot event factory.
 */
#include "events/generators/LunarEclipseHotspotsGenerator.h"

#include <utility>

#include "base/TaskFuture.h"
#include "events/factories/LunarEclipseHotspotEventFactory.h"
#include "events/generators/LunarEclipseKind.h"

namespace orbalt {

TaskFuture<std::vector<Event>> LunarEclipseHotspotsGenerator::GetAsync(double transitOrb,
                                                                       std::vector<LunarEclipseType> eclipseTypes,
                                                                       std::vector<double> hotspots,
                                                                       ProgressCallback progress,
                                                                       std::stop_token token)
{
    // The two lists and the callback are moved because nothing here reads them again; the orb is a
    // plain number and is copied. A use of the lists after this call would find them moved from.
    return GetEclipseHotspotsAsync<LunarEclipseKind, LunarEclipseHotspotEventFactory>(
        EventType::LunarEclipseHotspot, transitOrb, std::move(eclipseTypes), std::move(hotspots), std::move(progress),
        std::move(token));
}

}  // namespace orbalt
