/*
 * Starts the search for lunar eclipses that aspect natal points, by binding the base class's
 * shared eclipse search to the lunar kind and the activation event factory.
 */
#include "events/generators/LunarEclipseActivationsGenerator.h"

#include <utility>

#include "base/TaskFuture.h"
#include "events/factories/LunarEclipseActivationEventFactory.h"
#include "events/generators/LunarEclipseKind.h"

namespace orbalt {

TaskFuture<std::vector<Event>> LunarEclipseActivationsGenerator::GetAsync(
    NatalRecord natalRecord, LocalDateTime natalDateTime, double transitOrb, std::vector<LunarEclipseType> eclipseTypes,
    std::vector<double> aspectAngles, std::vector<Body> natalBodies, ProgressCallback progress, std::stop_token token)
{
    // The parameters are by value, so the lists moved on here belong to this call, and later
    // changes to the caller's own cannot reach the search.
    return GetEclipseActivationsAsync<LunarEclipseKind, LunarEclipseActivationEventFactory>(
        EventType::LunarEclipseActivation, std::move(natalRecord), natalDateTime, transitOrb, std::move(eclipseTypes),
        std::move(aspectAngles), std::move(natalBodies), std::move(progress), std::move(token));
}

}  // namespace orbalt
