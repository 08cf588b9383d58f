/*
 * Starts the search for yods among transiting bodies by giving the shared configuration search the
 * yod figure, event type and event factory.
 */
#include "events/generators/YodsGenerator.h"

#include <utility>

#include "events/factories/YodEventFactory.h"

namespace orbalt {

std::future<std::vector<Event>> YodsGenerator::GetAsync(std::vector<Body> innerBodies, std::vector<Body> middleBodies,
                                                        std::vector<Body> outerBodies, double aspectOrb,
                                                        ProgressCallback progress, std::stop_token token)
{
    // The three body lists have the same type, so their order, inner, middle, outer, is not
    // checked by the compiler.
    return RunConfigurationSearch<YodEventFactory>(ConfigurationFigure::Kind::Yod, EventType::Yod,
                                                   std::move(innerBodies), std::move(middleBodies),
                                                   std::move(outerBodies), aspectOrb, std::move(progress), token);
}

}  // namespace orbalt
