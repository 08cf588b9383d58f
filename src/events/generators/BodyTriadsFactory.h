#pragma once

#include <span>
#include <vector>

#include "ephemeris/Body.h"
#include "events/generators/BodyTriad.h"

namespace orbalt {

class Ephemeris;

class BodyTriadsFactory {
public:
    // (x, y, z) in nesting order with strictly rising ranks and y distinct from x and z:
    // each set of three bodies once when the same list is given three times.
    static std::vector<BodyTriad> GetAspectBodyTriads(std::span<const Body> first, std::span<const Body> second,
                                                      std::span<const Body> third, const Ephemeris& ephemeris);
};

}  // namespace orbalt
