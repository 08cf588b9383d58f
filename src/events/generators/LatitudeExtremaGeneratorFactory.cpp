/*
 * Builds the latitude extrema generator through the shared factory template, set to
 * LatitudeExtremaGenerator, and returns it by its base type.
 */
#include "events/generators/LatitudeExtremaGeneratorFactory.h"

#include <utility>

#include "events/generators/ExtremaGeneratorFactory.h"
#include "events/generators/LatitudeExtremaGenerator.h"

namespace orbalt {

std::shared_ptr<EventGeneratorBase> LatitudeExtremaGeneratorFactory::Create(
    std::shared_ptr<Ephemeris> ephemeris, const Location& location, const LocalDateTime& localStart,
    const LocalDateTime& localEnd, std::shared_ptr<IFilterScriptRunner> filterRunner,
    EventTypeEnums::LatitudeExtremumType eventType)
{
    // The event type goes along as a value and picks no class here, so each selection gets the
    // same generator type.
    return ExtremaGeneratorFactory<LatitudeExtremaGenerator>::Create(std::move(ephemeris), location, localStart,
                                                                     localEnd, std::move(filterRunner), eventType);
}

}  // namespace orbalt
