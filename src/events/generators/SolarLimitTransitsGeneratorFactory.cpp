#include "events/generators/SolarLimitTransitsGeneratorFactory.h"

#include <utility>

#include "events/generators/NorthernLimitTransitsGenerator.h"
#include "events/generators/SelectionGeneratorFactory.h"
#include "events/generators/SolarLimitTransitsGenerator.h"
#include "events/generators/SouthernLimitTransitsGenerator.h"

namespace orbalt {

std::shared_ptr<EventGeneratorBase> SolarLimitTransitsGeneratorFactory::Create(
    std::shared_ptr<Ephemeris> ephemeris, const Location& location, const LocalDateTime& localStart,
    const LocalDateTime& localEnd, std::shared_ptr<IFilterScriptRunner> filterRunner,
    EventTypeEnums::SolarLimitTransitType eventType)
{
    // The classes for All, for the first kind and for the second kind, in that order.
    using Factory = SelectionGeneratorFactory<SolarLimitTransitsGeneratorBase, SolarLimitTransitsGenerator,
                                              NorthernLimitTransitsGenerator, SouthernLimitTransitsGenerator>;
    return Factory::Create(eventType, "Unsupported solar limit transit type.", std::move(ephemeris), location,
                           localStart, localEnd, std::move(filterRunner));
}

}  // namespace orbalt
