/*
 * Picks the midpoint parallel generator that fits the requested event type and returns it through
 * the common base class, passing along the orb, the period and the filter.
 */
#include "events/generators/TransitingMidpointParallelsGeneratorFactory.h"

#include <utility>

#include "events/generators/SelectionGeneratorFactory.h"
#include "events/generators/TransitingMidpointContraparallelGenerator.h"
#include "events/generators/TransitingMidpointParallelGenerator.h"
#include "events/generators/TransitingMidpointParallelsGenerator.h"

namespace orbalt {

std::shared_ptr<EventGeneratorBase> TransitingMidpointParallelsGeneratorFactory::Create(
    std::shared_ptr<Ephemeris> ephemeris, const Location& location, const LocalDateTime& localStart,
    const LocalDateTime& localEnd, double orb, std::shared_ptr<IFilterScriptRunner> filterRunner,
    EventTypeEnums::TransitingMidpointParallelType eventType)
{
    // The classes for All, for the first kind and for the second kind, in that order.
    using Factory =
        SelectionGeneratorFactory<TransitingMidpointParallelsGeneratorBase, TransitingMidpointParallelsGenerator,
                                  TransitingMidpointParallelGenerator, TransitingMidpointContraparallelGenerator>;
    // The three classes share a base and inherit its constructors, so swapping two of them in the
    // alias above would still compile and quietly answer with the wrong kind of crossing.
    return Factory::CreateWithOrb(eventType, "Unsupported transiting midpoint parallel type.", orb,
                                  std::move(ephemeris), location, localStart, localEnd, std::move(filterRunner));
}

}  // namespace orbalt
