#include "events/generators/SpeedExtremaGeneratorFactory.h"

#include <utility>

#include "events/generators/ExtremaGeneratorFactory.h"
#include "events/generators/SpeedExtremaGenerator.h"

namespace orbalt {

std::shared_ptr<EventGeneratorBase> SpeedExtremaGeneratorFactory::Create(
    std::shared_ptr<Ephemeris> ephemeris, const Location& location, const LocalDateTime& localStart,
    const LocalDateTime& localEnd, std::shared_ptr<IFilterScriptRunner> filterRunner,
    EventTypeEnums::SpeedExtremumType eventType)
{
    return ExtremaGeneratorFactory<SpeedExtremaGenerator>::Create(std::move(ephemeris), location, localStart, localEnd,
                                                               std::move(filterRunner), eventType);
}

}  // namespace orbalt
