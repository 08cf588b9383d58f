/*
 * Turns a station activation type into the generator class that reports it, and returns the new
 * generator through the common EventGeneratorBase pointer. The choice itself is left to the
 * SelectionGeneratorFactory template.
 */
#include "events/generators/StationActivationsGeneratorFactory.h"

#include <utility>

#include "events/generators/DirectStationActivationGenerator.h"
#include "events/generators/RetrogradeStationActivationGenerator.h"
#include "events/generators/SelectionGeneratorFactory.h"
#include "events/generators/StationActivationsGenerator.h"

namespace orbalt {

std::shared_ptr<EventGeneratorBase> StationActivationsGeneratorFactory::Create(
    std::shared_ptr<Ephemeris> ephemeris, const Location& location, const LocalDateTime& localStart,
    const LocalDateTime& localEnd, std::shared_ptr<IFilterScriptRunner> filterRunner,
    EventTypeEnums::StationActivationType eventType)
{
    // The classes for All, for the first kind and for the second kind, in that order.
    using Factory = SelectionGeneratorFactory<StationActivationsGeneratorBase, StationActivationsGenerator,
                                              RetrogradeStationActivationGenerator, DirectStationActivationGenerator>;
    // The template knows the three classes by position alone: swapping the last two would give
    // each kind the other's generator. The text is passed along for a type that matches none of
    // them.
    return Factory::Create(eventType, "Unsupported station activation type.", std::move(ephemeris), location,
                           localStart, localEnd, std::move(filterRunner));
}

}  // namespace orbalt
