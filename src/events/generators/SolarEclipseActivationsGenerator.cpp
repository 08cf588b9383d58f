#include "events/generators/SolarEclipseActivationsGenerator.h"

#include <utility>

#include "base/TaskFuture.h"
#include "events/factories/SolarEclipseActivationEventFactory.h"
#include "events/generators/SolarEclipseKind.h"

namespace orbalt {

TaskFuture<std::vector<Event>> SolarEclipseActivationsGenerator::GetAsync(
    NatalRecord natalRecord, LocalDateTime natalDateTime, double transitOrb, std::vector<SolarEclipseType> eclipseTypes,
    std::vector<double> aspectAngles, std::vector<Body> natalBodies, ProgressCallback progress, std::stop_token token)
{
    return GetEclipseActivationsAsync<SolarEclipseKind, SolarEclipseActivationEventFactory>(
        EventType::SolarEclipseActivation, std::move(natalRecord), natalDateTime, transitOrb, std::move(eclipseTypes),
        std::move(aspectAngles), std::move(natalBodies), std::move(progress), std::move(token));
}

}  // namespace orbalt
