/*
 * Turns a station hotspot type into the generator class that reports it, and returns the new
 * generator through the common EventGeneratorBase pointer. SelectionGeneratorFactory makes the
 * choice.
 */
#include "events/generators/StationHotspotsGeneratorFactory.h"

#include <utility>

#include "events/generators/DirectStationHotspotGenerator.h"
#include "events/generators/RetrogradeStationHotspotGenerator.h"
#include "events/generators/SelectionGeneratorFactory.h"
#include "events/generators/StationHotspotsGenerator.h"

namespace orbalt {

std::shared_ptr<EventGeneratorBase> StationHotspotsGeneratorFactory::Create(
    std::shared_ptr<Ephemeris> ephemeris, const Location& location, const LocalDateTime& localStart,
    const LocalDateTime& localEnd, std::shared_ptr<IFilterScriptRunner> filterRunner,
    EventTypeEnums::StationHotspotType eventType)
{
    // The classes for All, for the first kind and for the second kind, in that order.
    using Factory = SelectionGeneratorFactory<StationHotspotsGeneratorBase, StationHotspotsGenerator,
                                              RetrogradeStationHotspotGenerator, DirectStationHotspotGenerator>;
    // The type is matched to a class by the position of the template arguments, so their order
    // must be kept. The shared pointers are moved on, while the location and the dates are passed
    // by reference.
    return Factory::Create(eventType, "Unsupported station hotspot type.", std::move(ephemeris), location, localStart,
                           localEnd, std::move(filterRunner));
}

}  // namespace orbalt
