#pragma once

#include "ephemeris/EphemerisBodies.h"

namespace orbalt {

// The body table of the geocentric and topocentric origins.
class GeoEphemerisBodies : public EphemerisBodies {
public:
    GeoEphemerisBodies();
    double StepSize(std::span<const Body> bodies) const override;
};

}  // namespace orbalt
