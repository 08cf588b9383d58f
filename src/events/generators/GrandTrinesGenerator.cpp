/*
 * Starts the asynchronous search for grand trines among three lists of bodies, by handing the
 * shared configuration search its figure kind, event type and event factory.
 */
#include "events/generators/GrandTrinesGenerator.h"

#include <utility>

#include "events/factories/GrandTrineEventFactory.h"

namespace orbalt {

std::future<std::vector<Event>> GrandTrinesGenerator::GetAsync(std::vector<Body> innerBodies,
                                                               std::vector<Body> middleBodies,
                                                               std::vector<Body> outerBodies, double aspectOrb,
                                                               ProgressCallback progress, std::stop_token token)
{
    // The three lists have one type, so a swapped order would still compile; each supplies one
    // body of the figure.
    return RunConfigurationSearch<GrandTrineEventFactory>(
        ConfigurationFigure::Kind::GrandTrine, EventType::GrandTrine, std::move(innerBodies), std::move(middleBodies),
        std::move(outerBodies), aspectOrb, std::move(progress), token);
}

}  // namespace orbalt
