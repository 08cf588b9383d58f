#pragma once

#include "events/generators/EventGeneratorBase.h"

namespace orbalt {

// Base of the generators that refine the directed angle between two bodies, or between a
// moving body and a fixed longitude.
class TwoBodyAspectGeneratorBase : public EventGeneratorBase {
public:
    using EventGeneratorBase::EventGeneratorBase;

    // The instant in [t0, t1] at which Norm360(first - second) equals the angle; the error
    // at t0 comes from the longitudes given, the one at t1 from fresh positions.
    double ComputeEventTimeForAspect(double t0, double t1, int firstBodyNbr, int secondBodyNbr, double angle,
                                     double firstLongitude0, double secondLongitude0, const ILocation& observer);
    // Norm360(first - second) - angle, brought into [-180, 180] by one correction.
    static double ComputeSignedError(double firstLongitude, double secondLongitude, double angle);
    // The instant in [t0, t1] at which the body stands at the angle from a fixed longitude.
    double ComputeEventTimeForTransitingAspect(double t0, double t1, int bodyNbr, double angle, double longitude0,
                                               double fixedLongitude, const ILocation& observer);
};

}  // namespace orbalt
