/*
 * Builds the midpoint parallel generator that fits the requested type, with its orb already given,
 * and returns it through the shared base pointer.
 */
#include "events/generators/MidpointParallelsGeneratorFactory.h"

#include <utility>

#include "events/generators/MidpointContraparallelGenerator.h"
#include "events/generators/MidpointParallelGenerator.h"
#include "events/generators/MidpointParallelsGenerator.h"
#include "events/generators/SelectionGeneratorFactory.h"

namespace orbalt {

std::shared_ptr<EventGeneratorBase> MidpointParallelsGeneratorFactory::Create(
    std::shared_ptr<Ephemeris> ephemeris, const Location& location, const LocalDateTime& localStart,
    const LocalDateTime& localEnd, double orb, std::shared_ptr<IFilterScriptRunner> filterRunner,
    EventTypeEnums::MidpointParallelType eventType)
{
    // The classes for All, for the first kind and for the second kind, in that order.
    using Factory = SelectionGeneratorFactory<MidpointParallelsGeneratorBase, MidpointParallelsGenerator,
                                              MidpointParallelGenerator, MidpointContraparallelGenerator>;
    // The orb is passed apart from the constructor arguments because the generators inherit
    // constructors that know nothing of orb_. That field starts at 0 and would stay there, leaving
    // the third body no allowance around the midpoint.
    return Factory::CreateWithOrb(eventType, "Unsupported midpoint parallel type.", orb, std::move(ephemeris), location,
                                  localStart, localEnd, std::move(filterRunner));
}

}  // namespace orbalt
