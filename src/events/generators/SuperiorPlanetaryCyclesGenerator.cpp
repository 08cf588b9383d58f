/*
 * Sets up the shared planetary cycle search for the superior kind. The constructor hands the base
 * the kind's angle and event type, and MakeEventBuilder supplies the function that turns cycle
 * values into events.
 */
#include "events/generators/SuperiorPlanetaryCyclesGenerator.h"

#include <utility>

#include "events/factories/SuperiorPlanetaryCycleEventFactory.h"

namespace orbalt {

SuperiorPlanetaryCyclesGenerator::SuperiorPlanetaryCyclesGenerator(std::shared_ptr<Ephemeris> ephemeris,
                                                                   Location location, const LocalDateTime& localStart,
                                                                   const LocalDateTime& localEnd,
                                                                   std::shared_ptr<IFilterScriptRunner> filterRunner)
    : PlanetaryCyclesGeneratorBase(std::move(ephemeris), std::move(location), localStart, localEnd,
                                   std::move(filterRunner), CycleKind{180.0, EventType::SuperiorPlanetaryCycle})
{
}

std::vector<PlanetaryCycle> SuperiorPlanetaryCyclesGenerator::GetSuperiorPlanetaryCycles(int count)
{
    // The sign is checked before the cast, since -1 would otherwise become the largest size_t. A
    // count of zero or less gives an empty list.
    return std::vector<PlanetaryCycle>(count > 0 ? static_cast<std::size_t>(count) : 0);
}

PlanetaryCyclesGeneratorBase::EventBuilder SuperiorPlanetaryCyclesGenerator::MakeEventBuilder(
    orbalt::ReferencePlane plane) const
{
    // Copies of the builder share one factory, which lives as long as the last copy. Nothing of
    // the generator is captured.
    return [factory = std::make_shared<const SuperiorPlanetaryCycleEventFactory>(plane)](
               const DateTimeUTC& time, const std::string& timeZoneId, orbalt::EventType type, const Body& body,
               const std::vector<std::string>& values) {
        return factory->BuildEvent(time, timeZoneId, type, body, values);
    };
}

}  // namespace orbalt
