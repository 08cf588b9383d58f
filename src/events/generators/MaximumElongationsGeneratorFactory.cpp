/*
 * Builds the greatest-elongation generator that fits the requested type and returns it through the
 * shared base pointer, leaving the choice among the three concrete classes to
 * SelectionGeneratorFactory.
 */
#include "events/generators/MaximumElongationsGeneratorFactory.h"

#include <utility>

#include "events/generators/MaxEasternElongationGenerator.h"
#include "events/generators/MaxWesternElongationGenerator.h"
#include "events/generators/MaximumElongationsGenerator.h"
#include "events/generators/SelectionGeneratorFactory.h"

namespace orbalt {

std::shared_ptr<EventGeneratorBase> MaximumElongationsGeneratorFactory::Create(
    std::shared_ptr<Ephemeris> ephemeris, const Location& location, const LocalDateTime& localStart,
    const LocalDateTime& localEnd, std::shared_ptr<IFilterScriptRunner> filterRunner,
    EventTypeEnums::MaximumElongationType eventType)
{
    // The classes for All, for the first kind and for the second kind, in that order.
    using Factory = SelectionGeneratorFactory<MaximumElongationsGeneratorBase, MaximumElongationsGenerator,
                                              MaxWesternElongationGenerator, MaxEasternElongationGenerator>;
    // The mapping rests on the order of the template arguments alone: western elongations stand
    // for the first kind and eastern for the second, so swapping the two classes would swap the
    // side reported.
    return Factory::Create(eventType, "Unsupported maximum elongation type.", std::move(ephemeris), location,
                           localStart, localEnd, std::move(filterRunner));
}

}  // namespace orbalt
