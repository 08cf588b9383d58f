/*
 * Starts the plain lunar eclipse search by giving the base class's shared search its lunar kind,
 * event factory and event type.
 */
#include "events/generators/LunarEclipseGenerator.h"

#include <utility>

#include "base/TaskFuture.h"
#include "events/factories/LunarEclipseEventFactory.h"
#include "events/generators/LunarEclipseKind.h"

namespace orbalt {

TaskFuture<std::vector<Event>> LunarEclipseGenerator::GetAsync(std::vector<LunarEclipseType> eclipseTypes,
                                                               ProgressCallback progress, std::stop_token token)
{
    // The template arguments and the event type must stay a lunar set.
    return GetEclipsesAsync<LunarEclipseKind, LunarEclipseEventFactory>(
        EventType::LunarEclipse, std::move(eclipseTypes), std::move(progress), std::move(token));
}

}  // namespace orbalt
