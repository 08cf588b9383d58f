#pragma once

#include "ephemeris/EphemerisEnums.h"

namespace orbalt {

// What the eclipse and heliacal searches of the ephemeris return.

struct SolarEclipseTiming {
    double JulianDayNbr;  // greatest eclipse, UT
    SolarEclipseType EclipseType;
};

struct LunarEclipseTiming {
    double JulianDayNbr;  // greatest eclipse, UT
    LunarEclipseType EclipseType;
};

struct SolarEclipseDetails {
    int SarosSeries;
    int SarosMember;
};

struct LunarEclipseDetails {
    int SarosSeries;
    int SarosMember;
};

struct HeliacalTiming {
    double JulianDayNbr;  // the phenomenon, UT
    SwissEphemeris::HeliacalPhenomenonType PhenomenonType;
};

}  // namespace orbalt
