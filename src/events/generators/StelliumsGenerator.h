#pragma once

#include <future>
#include <stop_token>
#include <vector>

#include "ephemeris/Body.h"
#include "events/Event.h"
#include "events/generators/ConfigurationGeneratorBase.h"

namespace orbalt {

// Finds the stelliums of three bodies, one from each list (inner, middle, outer): all
// three within the orb of one another. One event per stay within the orb, at the
// instant the three stand closest together.
class StelliumsGenerator : public ConfigurationGeneratorBase {
public:
    using ConfigurationGeneratorBase::ConfigurationGeneratorBase;

    std::future<std::vector<Event>> GetAsync(std::vector<Body> innerBodies, std::vector<Body> middleBodies,
                                             std::vector<Body> outerBodies, double aspectOrb, ProgressCallback progress,
                                             std::stop_token token);
};

}  // namespace orbalt
