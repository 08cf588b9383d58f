#pragma once

#include <future>
#include <stop_token>
#include <vector>

#include "ephemeris/Body.h"
#include "events/Event.h"
#include "events/generators/ConfigurationGeneratorBase.h"

namespace orbalt {

// Finds the grand trines of three bodies, one from each list (inner, middle, outer): the
// three 120 degrees from one another, in either direction around the circle. One event
// per stay within the orb, at the instant closest to the exact figure.
class GrandTrinesGenerator : public ConfigurationGeneratorBase {
public:
    using ConfigurationGeneratorBase::ConfigurationGeneratorBase;

    std::future<std::vector<Event>> GetAsync(std::vector<Body> innerBodies, std::vector<Body> middleBodies,
                                             std::vector<Body> outerBodies, double aspectOrb, ProgressCallback progress,
                                             std::stop_token token);
};

}  // namespace orbalt
