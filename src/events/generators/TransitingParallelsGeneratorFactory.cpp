/*
 * Chooses one of three transiting parallel generators by the requested type and builds it through
 * the shared selection factory. The choice and the construction both happen in that template; this
 * code only supplies the classes and the arguments.
 */
#include "events/generators/TransitingParallelsGeneratorFactory.h"

#include <utility>

#include "events/generators/SelectionGeneratorFactory.h"
#include "events/generators/TransitingContraparallelGenerator.h"
#include "events/generators/TransitingParallelGenerator.h"
#include "events/generators/TransitingParallelsGenerator.h"

namespace orbalt {

std::shared_ptr<EventGeneratorBase> TransitingParallelsGeneratorFactory::Create(
    std::shared_ptr<Ephemeris> ephemeris, const Location& location, const LocalDateTime& localStart,
    const LocalDateTime& localEnd, std::shared_ptr<IFilterScriptRunner> filterRunner,
    EventTypeEnums::TransitingParallelType eventType)
{
    // The classes for All, for the first kind and for the second kind, in that order.
    using Factory = SelectionGeneratorFactory<TransitingParallelsGeneratorBase, TransitingParallelsGenerator,
                                              TransitingParallelGenerator, TransitingContraparallelGenerator>;
    // The shared pointers are moved on, so both parameters are empty after this call; the location
    // and the two local times are passed by reference.
    return Factory::Create(eventType, "Unsupported transiting parallel type.", std::move(ephemeris), location,
                           localStart, localEnd, std::move(filterRunner));
}

}  // namespace orbalt
