#pragma once

#include <memory>

#include "ephemeris/EphemerisBodies.h"

namespace orbalt {

class EphemerisBodiesFactory {
public:
    // The heliocentric table for the heliocentric origin, the geocentric one otherwise.
    static std::shared_ptr<EphemerisBodies> Build(CoordinateOrigin origin);
};

}  // namespace orbalt
