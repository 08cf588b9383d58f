#pragma once

#include "ephemeris/Body.h"

namespace orbalt {

// Two bodies of a pair search, the first and the second, in this order.
struct BodyPair {
    Body First;
    Body Second;
};

}  // namespace orbalt
