/*
 * Starts the search for stelliums among transiting bodies by giving the shared
 * RunConfigurationSearch the stellium figure, event type and event factory.
 */
#include "events/generators/StelliumsGenerator.h"

#include <utility>

#include "events/factories/StelliumEventFactory.h"

namespace orbalt {

std::future<std::vector<Event>> StelliumsGenerator::GetAsync(std::vector<Body> innerBodies,
                                                             std::vector<Body> middleBodies,
                                                             std::vector<Body> outerBodies, double aspectOrb,
                                                             ProgressCallback progress, std::stop_token token)
{
    // The lists are moved on in the order inner, middle, outer. They share one type, so an
    // exchange would compile and quietly alter which list plays which part.
    return RunConfigurationSearch<StelliumEventFactory>(ConfigurationFigure::Kind::Stellium, EventType::Stellium,
                                                        std::move(innerBodies), std::move(middleBodies),
                                                        std::move(outerBodies), aspectOrb, std::move(progress), token);
}

}  // namespace orbalt
