/*
 * Starts the search for transiting T-squares that touch a natal body: it fixes the figure kind,
 * the event type and the event factory, and leaves the searching to RunActivationSearch.
 */
#include "events/generators/TSquareActivationsGenerator.h"

#include <utility>

#include "events/factories/TSquareActivationEventFactory.h"

namespace orbalt {

std::future<std::vector<Event>> TSquareActivationsGenerator::GetAsync(
    double aspectOrb, NatalRecord natalRecord, LocalDateTime natalDateTime, double transitOrb,
    std::vector<Body> innerBodies, std::vector<Body> middleBodies, std::vector<Body> outerBodies,
    std::vector<Body> natalBodies, ProgressCallback progress, std::stop_token token)
{
    // The lists arrive by value, so moving them on does not touch the caller's own copies.
    return RunActivationSearch<TSquareActivationEventFactory>(
        ConfigurationFigure::Kind::TSquare, EventType::TSquareActivation, aspectOrb, std::move(natalRecord),
        natalDateTime, transitOrb, std::move(innerBodies), std::move(middleBodies), std::move(outerBodies),
        std::move(natalBodies), std::move(progress), token);
}

}  // namespace orbalt
