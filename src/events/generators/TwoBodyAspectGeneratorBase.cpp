/*
 * Refines the instant within a scan step at which two bodies, or one body and a fixed longitude,
 * stand at a directed angle. Both searches turn the angle into a signed error that is zero at the
 * event and give its values at the two ends of the step to the Illinois root finder.
 */
#include "events/generators/TwoBodyAspectGeneratorBase.h"

#include "ephemeris/ZodiacMath.h"
#include "events/generators/IllinoisRootFinder.h"

namespace orbalt {

double TwoBodyAspectGeneratorBase::ComputeSignedError(double firstLongitude, double secondLongitude, double angle)
{
    // With an angle in [0, 360] the difference lies within a full circle of zero, so one
    // correction is enough. A separation of 350 against angle 0 gives 350, then -10; a separation
    // of 5 against 355 gives -350, then 10.
    double e = ZodiacMath::Norm360(firstLongitude - secondLongitude) - angle;
    if (e > 180.0)
        return e - 360.0;
    if (e < -180.0)
        return e + 360.0;
    return e;
}

double TwoBodyAspectGeneratorBase::ComputeEventTimeForAspect(double t0, double t1, int firstBodyNbr,
                                                             int secondBodyNbr, double angle, double firstLongitude0,
                                                             double secondLongitude0, const ILocation& observer)
{
    auto error = [&](double x, double, double) {
        double first = ephemeris_->GetBodyMetric(firstBodyNbr, 0, x, observer);
        double second = ephemeris_->GetBodyMetric(secondBodyNbr, 0, x, observer);
        return ComputeSignedError(first, second, angle);
    };
    // Taken from the caller's longitudes, which must be those at t0; this saves computing both
    // positions again.
    double fa = ComputeSignedError(firstLongitude0, secondLongitude0, angle);
    double fb = error(t1, t0, t1);
    return IllinoisRootFinder::Solve(error, t0, t1, fa, fb, IllinoisRootFinder::Variant::Inside);
}

double TwoBodyAspectGeneratorBase::ComputeEventTimeForTransitingAspect(double t0, double t1, int bodyNbr,
                                                                       double angle, double longitude0,
                                                                       double fixedLongitude, const ILocation& observer)
{
    auto error = [&](double x, double, double) {
        return ComputeSignedError(ephemeris_->GetBodyMetric(bodyNbr, 0, x, observer), fixedLongitude, angle);
    };
    double fa = ComputeSignedError(longitude0, fixedLongitude, angle);
    double fb = error(t1, t0, t1);
    return IllinoisRootFinder::Solve(error, t0, t1, fa, fb, IllinoisRootFinder::Variant::Clamped);
}

}  // namespace orbalt
