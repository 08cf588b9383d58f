#pragma once

#include <vector>

#include "ephemeris/Ephemeris.h"

namespace orbalt {

// The solar side of the eclipse searches: the library calls and the body that stands for
// the eclipse.
struct SolarEclipseKind {
    using EclipseType = SolarEclipseType;
    static constexpr int GeocentricBodyNbr = 0;  // the Sun

    static int SearchFlag(const std::vector<SolarEclipseType>& types)
    {
        return Ephemeris::BuildSolarEclipseSearchFlag(types);
    }
    static SolarEclipseTiming Timing(Ephemeris& ephemeris, double julDayNbr, int searchFlag)
    {
        return ephemeris.GetSolarEclipseTiming(julDayNbr, searchFlag);
    }
    static SolarEclipseDetails Details(Ephemeris& ephemeris, double julDayNbr, const Location& location)
    {
        return ephemeris.GetSolarEclipseDetails(julDayNbr, location);
    }
};

}  // namespace orbalt
