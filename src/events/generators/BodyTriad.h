#pragma once

#include <vector>

#include "ephemeris/Body.h"

namespace orbalt {

// Three bodies of a configuration search, in the order they were found (rising rank).
struct BodyTriad {
    Body First;
    Body Second;
    Body Third;

    // The triad's bodies, in order, whose number differs from the given body's.
    std::vector<Body> GetOtherBodies(const Body& body) const;
};

}  // namespace orbalt
