#pragma once

#include "ephemeris/EphemerisEnums.h"
#include "ephemeris/EquatorOfDate.h"

namespace orbalt {

// What the positions of one filter evaluation are measured against: the plane they are
// given on and the equator of their instant. A function that needs the declination of a
// position on the ecliptic plane turns it with this equator.
struct FilterSky {
    ReferencePlane Plane = ReferencePlane::Ecliptic;
    // The obliquity of J2000 until an evaluation is given its own instant.
    EquatorOfDate Equator{23.4392911, 0.0};
};

}  // namespace orbalt
