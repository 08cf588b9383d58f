/*
 * Decides from two successive samples whether a quantity passed a level or an angle between them.
 * The functions keep no state and see only the two ends, so a quantity that crosses and comes back
 * within one step goes unnoticed.
 */
#include "events/generators/StepFunction.h"

#include "ephemeris/ZodiacMath.h"

namespace orbalt {

namespace {

bool CrossesZero(double start, double end) { return (start <= 0 && end > 0) || (start >= 0 && end < 0); }

}  // namespace

// From 350 to 10 the raw difference is -340, which becomes 20, a short move forward through 0. One
// correction suffices when both longitudes lie in [0, 360).
double StepFunction::Travel(double startLongitude, double endLongitude)
{
    double travel = endLongitude - startLongitude;
    if (travel > 180.0)
        return travel - 360.0;
    if (travel < -180.0)
        return travel + 360.0;
    return travel;
}

bool StepFunction::AspectOccurred(double startFirst, double startSecond, double endFirst, double endSecond,
                                  double angle)
{
    double d0 = ZodiacMath::Norm360(startFirst - startSecond);
    double d1 = ZodiacMath::Norm360(endFirst - endSecond);
    double target = ZodiacMath::Norm360(angle);
    if (d0 == d1)
        return false;
    double toTarget = ZodiacMath::Norm360(target - d0);
    double span = ZodiacMath::Norm360(d1 - d0);
    // A span under 180 is read as forward motion, a larger one as backward. Going from 88 to 92
    // past 90, toTarget is 2 and span 4, so 2 < 4 holds. Going from 92 to 88, they are 358 and
    // 356, so 358 > 356 holds. The separation must therefore change by less than 180 in a step.
    return span < 180.0 ? toTarget < span : toTarget > span;
}

bool StepFunction::ParallelAspectOccurred(double startLatitude1, double startLatitude2, double endLatitude1,
                                          double endLatitude2)
{
    return CrossesZero(startLatitude1 - startLatitude2, endLatitude1 - endLatitude2);
}

bool StepFunction::ContraParallelAspectOccurred(double startBody1Latitude, double startBody2Latitude,
                                                double endBody1Latitude, double endBody2Latitude)
{
    // Opposite latitudes add up to zero, so the sum is tested instead of the difference. Latitudes
    // 5 and -4.9 moving to 5 and -5.1 take it from 0.1 to -0.1, a crossing.
    return CrossesZero(startBody1Latitude + startBody2Latitude, endBody1Latitude + endBody2Latitude);
}

bool StepFunction::AscendingNodeTransitOccurred(double startLatitude, double endLatitude)
{
    return startLatitude <= 0 && endLatitude > 0;
}

bool StepFunction::DescendingNodeTransitOccurred(double startLatitude, double endLatitude)
{
    return startLatitude >= 0 && endLatitude < 0;
}

bool StepFunction::LatitudeMaximumOccurred(double startLatitudeSpeed, double endLatitudeSpeed)
{
    // The latitude peaks where its speed falls through zero, hence the test on speeds and not on
    // latitudes.
    return startLatitudeSpeed >= 0 && endLatitudeSpeed < 0;
}

bool StepFunction::LatitudeMinimumOccurred(double startLatitudeSpeed, double endLatitudeSpeed)
{
    return startLatitudeSpeed <= 0 && endLatitudeSpeed > 0;
}

bool StepFunction::NetTravelTransitOccurred(double startNetTravel, double endNetTravel, double threshold)
{
    // Both directions count, so travel that falls back below the threshold is reported too.
    // Resting on the threshold at both samples is not a crossing.
    return (startNetTravel <= threshold && endNetTravel > threshold) ||
           (startNetTravel >= threshold && endNetTravel < threshold);
}

bool StepFunction::RetrogradeStationOccurred(double startLongSpeed, double endLongSpeed)
{
    return startLongSpeed >= 0 && endLongSpeed < 0;
}

bool StepFunction::DirectStationOccurred(double startLongSpeed, double endLongSpeed)
{
    return startLongSpeed <= 0 && endLongSpeed > 0;
}

bool StepFunction::SpeedMaximumOccurred(double startAcceleration, double endAcceleration)
{
    // Falling acceleration through zero marks a peak of speed. The opposite change, a lowest
    // speed, returns false.
    return startAcceleration >= 0 && endAcceleration < 0;
}

}  // namespace orbalt
