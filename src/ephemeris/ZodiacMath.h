#pragma once

#include <array>
#include <span>

#include "ephemeris/ZodiacSign.h"

namespace orbalt {

// Angle functions of the searches, the event factories and the filter language. Angles
// are degrees; "remainder" is the floating remainder with the sign of the dividend.
class ZodiacMath {
public:
    static constexpr double BoundaryTolerance = 0.000001;

    // In [0, 360), except that a negative angle very close to 0 gives 360.
    static double Norm360(double angle);
    // The shorter arc between two longitudes, in [0, 180].
    static double Separation(double a, double b);
    // Folds an already normalised difference into [0, 180].
    static double Separation(double s);
    static double AbsDegreeDifference(double a, double b);
    // Whether the directed separation a - b lies within `orb` of `angle`.
    static bool IsAspecting(double a, double b, double angle, double orb);
    // The midpoint on the shorter arc.
    static double NearMidpoint(double a, double b);
    // start <= x < end, or the arc through 0 when start > end.
    static bool IsInRange(double x, double start, double end);

    static ZodiacSign GetPreviousSign(ZodiacSign sign);
    // The sign that begins at the boundary the longitude sits on (within 1e-6 degree).
    static ZodiacSign GetThresholdSign(double bodyLongitude);
    // The sign entered at a boundary: the next one moving forward, the previous one backward.
    static ZodiacSign GetIngressSign(double bodyLongitude, double speed);

    static int GetPreviousHouse(int houseNumber);
    // The house whose cusp the longitude sits on (within 1e-6 degree); the first match wins.
    static int GetThresholdHouse(double bodyLongitude, const double* houseCusps, std::size_t count);
    // A span is never absent: an empty one (whose data pointer may be null) fails on its length.
    static int GetThresholdHouse(double bodyLongitude, std::span<const double> houseCusps)
    {
        static constexpr double noCusps[1] = {0.0};
        return GetThresholdHouse(bodyLongitude, houseCusps.empty() ? noCusps : houseCusps.data(),
                                 houseCusps.size());
    }
};

}  // namespace orbalt
