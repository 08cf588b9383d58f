#pragma once

#include <future>
#include <stop_token>
#include <vector>

#include "ephemeris/Body.h"
#include "events/Event.h"
#include "events/generators/ConfigurationGeneratorBase.h"

namespace orbalt {

// Finds the T-squares of three bodies, one from each list (inner, middle, outer): two in
// opposition and the third, the apex, square to both; any of the three may be the apex.
// One event per stay within the orb, at the instant closest to the exact figure.
class TSquaresGenerator : public ConfigurationGeneratorBase {
public:
    using ConfigurationGeneratorBase::ConfigurationGeneratorBase;

    std::future<std::vector<Event>> GetAsync(std::vector<Body> innerBodies, std::vector<Body> middleBodies,
                                             std::vector<Body> outerBodies, double aspectOrb, ProgressCallback progress,
                                             std::stop_token token);
};

}  // namespace orbalt
