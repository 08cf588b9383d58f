#include "events/generators/SolarEclipseGenerator.h"

#include <utility>

#include "base/TaskFuture.h"
#include "events/factories/SolarEclipseEventFactory.h"
#include "events/generators/SolarEclipseKind.h"

namespace orbalt {

TaskFuture<std::vector<Event>> SolarEclipseGenerator::GetAsync(std::vector<SolarEclipseType> eclipseTypes,
                                                               ProgressCallback progress, std::stop_token token)
{
    return GetEclipsesAsync<SolarEclipseKind, SolarEclipseEventFactory>(
        EventType::SolarEclipse, std::move(eclipseTypes), std::move(progress), std::move(token));
}

}  // namespace orbalt
