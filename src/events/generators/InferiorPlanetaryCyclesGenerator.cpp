/*
 * Adapts the shared planetary cycle search to the inferior cycle. The constructor hands the base
 * its cycle kind and event type, and MakeEventBuilder supplies the function that turns found
 * values into events.
 */
#include "events/generators/InferiorPlanetaryCyclesGenerator.h"

#include <utility>

#include "events/factories/InferiorPlanetaryCycleEventFactory.h"

namespace orbalt {

InferiorPlanetaryCyclesGenerator::InferiorPlanetaryCyclesGenerator(std::shared_ptr<Ephemeris> ephemeris,
                                                                   Location location, const LocalDateTime& localStart,
                                                                   const LocalDateTime& localEnd,
                                                                   std::shared_ptr<IFilterScriptRunner> filterRunner)
    : PlanetaryCyclesGeneratorBase(std::move(ephemeris), std::move(location), localStart, localEnd,
                                   std::move(filterRunner), CycleKind{0.0, EventType::InferiorPlanetaryCycle})
{
}

std::vector<PlanetaryCycle> InferiorPlanetaryCyclesGenerator::GetInferiorPlanetaryCycles(int count)
{
    // Gives that many value-initialized cycles. The test comes before the cast because a count of
    // -1 would become a huge unsigned size; zero and negative counts give an empty list.
    return std::vector<PlanetaryCycle>(count > 0 ? static_cast<std::size_t>(count) : 0);
}

PlanetaryCyclesGeneratorBase::EventBuilder InferiorPlanetaryCyclesGenerator::MakeEventBuilder(
    orbalt::ReferencePlane plane) const
{
    // The lambda owns the factory through a shared pointer, so it stays valid after this method
    // returns, and copies of the builder share one factory.
    return [factory = std::make_shared<const InferiorPlanetaryCycleEventFactory>(plane)](
               const DateTimeUTC& time, const std::string& timeZoneId, orbalt::EventType type, const Body& body,
               const std::vector<std::string>& values) {
        return factory->BuildEvent(time, timeZoneId, type, body, values);
    };
}

}  // namespace orbalt
