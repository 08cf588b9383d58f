/*
 * Starts the asynchronous search for grand trines of transiting bodies that touch natal bodies, by
 * handing the shared activation search its figure kind, event type and event factory.
 */
#include "events/generators/GrandTrineActivationsGenerator.h"

#include <utility>

#include "events/factories/GrandTrineActivationEventFactory.h"

namespace orbalt {

std::future<std::vector<Event>> GrandTrineActivationsGenerator::GetAsync(
    double aspectOrb, NatalRecord natalRecord, LocalDateTime natalDateTime, double transitOrb,
    std::vector<Body> innerBodies, std::vector<Body> middleBodies, std::vector<Body> outerBodies,
    std::vector<Body> natalBodies, ProgressCallback progress, std::stop_token token)
{
    // Both orbs are plain doubles, so swapping them would still compile: the first bounds the
    // trine itself, the second the contact with a natal body.
    return RunActivationSearch<GrandTrineActivationEventFactory>(
        ConfigurationFigure::Kind::GrandTrine, EventType::GrandTrineActivation, aspectOrb, std::move(natalRecord),
        natalDateTime, transitOrb, std::move(innerBodies), std::move(middleBodies), std::move(outerBodies),
        std::move(natalBodies), std::move(progress), token);
}

}  // namespace orbalt
