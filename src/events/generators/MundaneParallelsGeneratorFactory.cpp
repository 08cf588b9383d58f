/*
 * Maps the requested parallel type to one of three generator classes that share
 * MundaneParallelsGeneratorBase, and returns it through the common EventGeneratorBase pointer. The
 * choice itself is left to SelectionGeneratorFactory.
 */
#include "events/generators/MundaneParallelsGeneratorFactory.h"

#include <utility>

#include "events/generators/MundaneContraparallelGenerator.h"
#include "events/generators/MundaneParallelGenerator.h"
#include "events/generators/MundaneParallelsGenerator.h"
#include "events/generators/SelectionGeneratorFactory.h"

namespace orbalt {

std::shared_ptr<EventGeneratorBase> MundaneParallelsGeneratorFactory::Create(
    std::shared_ptr<Ephemeris> ephemeris, const Location& location, const LocalDateTime& localStart,
    const LocalDateTime& localEnd, std::shared_ptr<IFilterScriptRunner> filterRunner,
    EventTypeEnums::MundaneParallelType eventType)
{
    // The classes for All, for the first kind and for the second kind, in that order.
    using Factory = SelectionGeneratorFactory<MundaneParallelsGeneratorBase, MundaneParallelsGenerator,
                                              MundaneContraparallelGenerator, MundaneParallelGenerator>;
    // A class is chosen by its place in the list above, not by its name. All gives
    // MundaneParallelsGenerator, whose selection is Both, so reordering the list changes which
    // events are reported.
    return Factory::Create(eventType, "Unsupported mundane parallels type.", std::move(ephemeris), location, localStart,
                           localEnd, std::move(filterRunner));
}

}  // namespace orbalt
