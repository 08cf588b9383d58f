#pragma once

#include "ephemeris/EphemerisEnums.h"
#include "ephemeris/Location.h"

namespace orbalt {

// What an ephemeris preset gives a study: its place and its three ephemeris settings.
struct EphemerisSettings {
    orbalt::Location Location;
    orbalt::ZodiacSystem ZodiacSystem = orbalt::ZodiacSystem::Tropical;
    orbalt::CoordinateOrigin CoordinateOrigin = orbalt::CoordinateOrigin::Geocentric;
    orbalt::ReferencePlane ReferencePlane = orbalt::ReferencePlane::Ecliptic;
};

}  // namespace orbalt
