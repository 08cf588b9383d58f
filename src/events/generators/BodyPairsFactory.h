#pragma once

#include <span>
#include <vector>

#include "ephemeris/Body.h"
#include "events/generators/BodyPair.h"

namespace orbalt {

class Ephemeris;

class BodyPairsFactory {
public:
    // (x, y) for x of the first list and y of the second, in nesting order, kept when the
    // bodies differ and x ranks strictly below y: each unordered pair once, lower rank first.
    static std::vector<BodyPair> GetAspectBodyPairs(std::span<const Body> first, std::span<const Body> second,
                                                    const Ephemeris& ephemeris);
    // Every (transiting, natal) pair in nesting order, a body with itself included.
    static std::vector<BodyPair> GetTransitingBodyPairs(std::span<const Body> transiting,
                                                        std::span<const Body> natal);
};

}  // namespace orbalt
