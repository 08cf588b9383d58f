#pragma once

#include "ephemeris/EphemerisBodies.h"

namespace orbalt {

// The body table of the heliocentric origin; no body of it goes retrograde.
class HelioEphemerisBodies : public EphemerisBodies {
public:
    HelioEphemerisBodies();
    double StepSize(std::span<const Body> bodies) const override;
};

}  // namespace orbalt
