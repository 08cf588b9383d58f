#include "events/generators/SpeedExtremaGeneratorFactory.h"

#include <utility>

#include "base/Errors.h"
#include "ephemeris/EphemerisBodiesFactory.h"
#include "events/generators/SpeedExtremaGenerator.h"

namespace orbalt {

std::shared_ptr<EventGeneratorBase> SpeedExtremaGeneratorFactory::Create(
    std::shared_ptr<Ephemeris> ephemeris, const Location& location, const LocalDateTime& localStart,
    const LocalDateTime& localEnd, std::shared_ptr<IFilterScriptRunner> filterRunner,
    EventTypeEnums::SpeedExtremumType eventType)
{
    if (!ephemeris)
        throw ArgumentNullError("Value cannot be null.", "ephemeris");
    const CoordinateOrigin origin = ephemeris->CoordinateOrigin();
    auto generator = std::make_shared<SpeedExtremaGenerator>(std::move(ephemeris), location, localStart, localEnd,
                                                             std::move(filterRunner));
    generator->SetBodyTable(EphemerisBodiesFactory::Build(origin));
    // Any value is kept; the search reads 1 and 2 as one kind and everything else as both.
    generator->SetSelectedKind(eventType);
    // The search widens its own range when it runs; until then both ranges are the study's.
    generator->SetRangeStart(generator->Start());
    generator->SetRangeEnd(generator->End());
    generator->SetSearchStart(generator->Start());
    generator->SetSearchEnd(generator->End());
    return generator;
}

}  // namespace orbalt
