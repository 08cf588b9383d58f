/*
 * Starts the search for T-squares among transiting bodies by giving the shared configuration
 * search the figure kind, event type and event factory.
 */
#include "events/generators/TSquaresGenerator.h"

#include <utility>

#include "events/factories/TSquareEventFactory.h"

namespace orbalt {

std::future<std::vector<Event>> TSquaresGenerator::GetAsync(std::vector<Body> innerBodies,
                                                            std::vector<Body> middleBodies,
                                                            std::vector<Body> outerBodies, double aspectOrb,
                                                            ProgressCallback progress, std::stop_token token)
{
    // Keep the order inner, middle, outer: the lists have one type, so a swap would compile
    // unnoticed.
    return RunConfigurationSearch<TSquareEventFactory>(ConfigurationFigure::Kind::TSquare, EventType::TSquare,
                                                       std::move(innerBodies), std::move(middleBodies),
                                                       std::move(outerBodies), aspectOrb, std::move(progress), token);
}

}  // namespace orbalt
