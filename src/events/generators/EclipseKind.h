#pragma once

#include <vector>

#include "ephemeris/Ephemeris.h"
#include "ephemeris/Location.h"

namespace orbalt {

// One side of the eclipse searches, solar or lunar: the library calls and the body that
// stands for the eclipse, bound at compile time so that EclipseGeneratorBase writes each
// search once for both.
template <typename Type, int BodyNbr, auto BuildSearchFlag, auto GetTiming, auto GetDetails>
struct EclipseKind {
    using EclipseType = Type;
    static constexpr int GeocentricBodyNbr = BodyNbr;

    static int SearchFlag(const std::vector<Type>& types) { return BuildSearchFlag(types); }
    static auto Timing(Ephemeris& ephemeris, double julDayNbr, int searchFlag)
    {
        return (ephemeris.*GetTiming)(julDayNbr, searchFlag);
    }
    static auto Details(Ephemeris& ephemeris, double julDayNbr, const Location& location)
    {
        return (ephemeris.*GetDetails)(julDayNbr, location);
    }
};

}  // namespace orbalt
