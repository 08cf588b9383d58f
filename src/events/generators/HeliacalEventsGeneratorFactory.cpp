/*
 * Chooses by the selected event type between the generator for both heliacal kinds, the rising one
 * and the setting one, and returns it as the common generator base.
 */
#include "events/generators/HeliacalEventsGeneratorFactory.h"

#include <utility>

#include "events/generators/HeliacalPhenomenonGenerator.h"
#include "events/generators/HeliacalRisingGenerator.h"
#include "events/generators/HeliacalSettingGenerator.h"
#include "events/generators/SelectionGeneratorFactory.h"

namespace orbalt {

std::shared_ptr<EventGeneratorBase> HeliacalEventsGeneratorFactory::Create(
    std::shared_ptr<Ephemeris> ephemeris, const Location& location, const LocalDateTime& localStart,
    const LocalDateTime& localEnd, std::shared_ptr<IFilterScriptRunner> filterRunner,
    EventTypeEnums::HeliacalPhenomenonType eventType)
{
    // The classes for All, for the first kind and for the second kind, in that order.
    using Factory = SelectionGeneratorFactory<HeliacalPhenomenonGeneratorBase, HeliacalPhenomenonGenerator,
                                              HeliacalRisingGenerator, HeliacalSettingGenerator>;
    // The choice rests on the order of the classes in the alias: with the rising and setting
    // generators swapped it would still compile, but each selection would get the other's
    // generator.
    return Factory::Create(eventType, "Unsupported heliacal event type.", std::move(ephemeris), location, localStart,
                           localEnd, std::move(filterRunner));
}

}  // namespace orbalt
