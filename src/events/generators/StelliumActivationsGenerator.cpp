/*
 * Starts the search for stelliums that touch a natal body by giving the shared RunActivationSearch
 * the stellium figure, event type and event factory.
 */
#include "events/generators/StelliumActivationsGenerator.h"

#include <utility>

#include "events/factories/StelliumActivationEventFactory.h"

namespace orbalt {

std::future<std::vector<Event>> StelliumActivationsGenerator::GetAsync(
    double aspectOrb, NatalRecord natalRecord, LocalDateTime natalDateTime, double transitOrb,
    std::vector<Body> innerBodies, std::vector<Body> middleBodies, std::vector<Body> outerBodies,
    std::vector<Body> natalBodies, ProgressCallback progress, std::stop_token token)
{
    // The four body lists have the same type, so the compiler would not notice two of them
    // exchanged; keep inner, middle, outer, natal.
    return RunActivationSearch<StelliumActivationEventFactory>(
        ConfigurationFigure::Kind::Stellium, EventType::StelliumActivation, aspectOrb, std::move(natalRecord),
        natalDateTime, transitOrb, std::move(innerBodies), std::move(middleBodies), std::move(outerBodies),
        std::move(natalBodies), std::move(progress), token);
}

}  // namespace orbalt
