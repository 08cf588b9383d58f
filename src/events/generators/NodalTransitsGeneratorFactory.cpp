/*
 * Picks the node transit generator for the requested type: one class reports both nodes, the other
 * two a single node each. SelectionGeneratorFactory makes the choice and builds the object from
 * the arguments passed through.
 */
#include "events/generators/NodalTransitsGeneratorFactory.h"

#include <utility>

#include "events/generators/AscendingNodeTransitsGenerator.h"
#include "events/generators/DescendingNodeTransitsGenerator.h"
#include "events/generators/NodalTransitsGenerator.h"
#include "events/generators/SelectionGeneratorFactory.h"

namespace orbalt {

std::shared_ptr<EventGeneratorBase> NodalTransitsGeneratorFactory::Create(
    std::shared_ptr<Ephemeris> ephemeris, const Location& location, const LocalDateTime& localStart,
    const LocalDateTime& localEnd, std::shared_ptr<IFilterScriptRunner> filterRunner,
    EventTypeEnums::NodalTransitType eventType)
{
    // The classes for All, for the first kind and for the second kind, in that order.
    using Factory = SelectionGeneratorFactory<NodalTransitsGeneratorBase, NodalTransitsGenerator,
                                              AscendingNodeTransitsGenerator, DescendingNodeTransitsGenerator>;
    // With the order given above, All leads to NodalTransitsGenerator, the first kind to the
    // ascending class and the second to the descending one. A class put in another place would
    // answer to another type.
    return Factory::Create(eventType, "Unsupported nodal transit type.", std::move(ephemeris), location, localStart,
                           localEnd, std::move(filterRunner));
}

}  // namespace orbalt
