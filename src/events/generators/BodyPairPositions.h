#pragma once

#include "ephemeris/BodyPosition.h"

namespace orbalt {

// The positions of a pair's first and second body at one instant.
struct BodyPairPositions {
    BodyPosition First;
    BodyPosition Second;
};

}  // namespace orbalt
