/*
 * Starts the search for transits that activate a natal yod, as one call to the activation search
 * shared by the figures. The figure kind, the event type and the event factory are what make it a
 * yod search.
 */
#include "events/generators/YodActivationsGenerator.h"

#include <utility>

#include "events/factories/YodActivationEventFactory.h"

namespace orbalt {

std::future<std::vector<Event>> YodActivationsGenerator::GetAsync(
    double aspectOrb, NatalRecord natalRecord, LocalDateTime natalDateTime, double transitOrb,
    std::vector<Body> innerBodies, std::vector<Body> middleBodies, std::vector<Body> outerBodies,
    std::vector<Body> natalBodies, ProgressCallback progress, std::stop_token token)
{
    // The two orbs are both doubles, so swapping them would still compile: the natal figure's orb
    // goes before the record, the transit orb after the date-time.
    return RunActivationSearch<YodActivationEventFactory>(
        ConfigurationFigure::Kind::Yod, EventType::YodActivation, aspectOrb, std::move(natalRecord), natalDateTime,
        transitOrb, std::move(innerBodies), std::move(middleBodies), std::move(outerBodies), std::move(natalBodies),
        std::move(progress), token);
}

}  // namespace orbalt
