/*
 * Turns the requested station type into a generator for both directions, for direct stations or
 * for retrograde ones. All three classes are handled through MundaneStationsGeneratorBase, and the
 * caller receives an EventGeneratorBase pointer.
 */
#include "events/generators/MundaneStationsGeneratorFactory.h"

#include <utility>

#include "events/generators/DirectStationsGenerator.h"
#include "events/generators/MundaneStationsGenerator.h"
#include "events/generators/RetrogradeStationsGenerator.h"
#include "events/generators/SelectionGeneratorFactory.h"

namespace orbalt {

std::shared_ptr<EventGeneratorBase> MundaneStationsGeneratorFactory::Create(
    std::shared_ptr<Ephemeris> ephemeris, const Location& location, const LocalDateTime& localStart,
    const LocalDateTime& localEnd, std::shared_ptr<IFilterScriptRunner> filterRunner,
    EventTypeEnums::StationType eventType)
{
    // The classes for All, for the first kind and for the second kind, in that order.
    using Factory = SelectionGeneratorFactory<MundaneStationsGeneratorBase, MundaneStationsGenerator,
                                              DirectStationsGenerator, RetrogradeStationsGenerator>;
    // The order of the classes above carries the meaning: All gives MundaneStationsGenerator, the
    // first kind the direct class and the second the retrograde one. The shared pointers are moved
    // on, not kept here.
    return Factory::Create(eventType, "Unsupported station type.", std::move(ephemeris), location, localStart, localEnd,
                           std::move(filterRunner));
}

}  // namespace orbalt
