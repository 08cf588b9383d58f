/*
 * Creates the generator for the requested kind of balanced parallel and passes the orb along with
 * the usual search arguments. The choice itself is left to the shared selection template, which
 * gets the three classes and the error text from here.
 */
#include "events/generators/BalancedParallelsGeneratorFactory.h"

#include <utility>

#include "events/generators/BalancedContraparallelGenerator.h"
#include "events/generators/BalancedParallelGenerator.h"
#include "events/generators/BalancedParallelsGenerator.h"
#include "events/generators/SelectionGeneratorFactory.h"

namespace orbalt {

std::shared_ptr<EventGeneratorBase> BalancedParallelsGeneratorFactory::Create(
    std::shared_ptr<Ephemeris> ephemeris, const Location& location, const LocalDateTime& localStart,
    const LocalDateTime& localEnd, double orb, std::shared_ptr<IFilterScriptRunner> filterRunner,
    EventTypeEnums::BalancedParallelType eventType)
{
    // The classes for All, for the first kind and for the second kind, in that order.
    using Factory = SelectionGeneratorFactory<BalancedParallelsGeneratorBase, BalancedParallelsGenerator,
                                              BalancedParallelGenerator, BalancedContraparallelGenerator>;
    // The position of a class in the template arguments ties it to its kind: with the last two
    // swapped, a request for parallels would search for contraparallels.
    return Factory::CreateWithOrb(eventType, "Unsupported balanced parallel type.", orb, std::move(ephemeris), location,
                                  localStart, localEnd, std::move(filterRunner));
}

}  // namespace orbalt
