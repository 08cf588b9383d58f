#pragma once

#include <vector>

#include "ephemeris/Ephemeris.h"

namespace orbalt {

// The lunar side of the eclipse searches: the library calls and the body that stands for
// the eclipse.
struct LunarEclipseKind {
    using EclipseType = LunarEclipseType;
    static constexpr int GeocentricBodyNbr = 1;  // the Moon

    static int SearchFlag(const std::vector<LunarEclipseType>& types)
    {
        return Ephemeris::BuildLunarEclipseSearchFlag(types);
    }
    static LunarEclipseTiming Timing(Ephemeris& ephemeris, double julDayNbr, int searchFlag)
    {
        return ephemeris.GetLunarEclipseTiming(julDayNbr, searchFlag);
    }
    static LunarEclipseDetails Details(Ephemeris& ephemeris, double julDayNbr, const Location& location)
    {
        return ephemeris.GetLunarEclipseDetails(julDayNbr, location);
    }
};

}  // namespace orbalt
