#include "ephemeris/EquatorOfDate.h"

#include "ephemeris/SwissEphemeris.h"
#include "ephemeris/ZodiacMath.h"

namespace orbalt {

namespace {

// In [0, 360): a right ascension a hair below 0 is 0, not 360.
double RightAscensionIn360(double angle)
{
    const double reduced = ZodiacMath::Norm360(angle);
    return reduced >= 360.0 ? 0.0 : reduced;
}

}  // namespace

BodyPosition EquatorOfDate::Turn(const BodyPosition& ecliptic) const
{
    // The turn needs a distance; a unit one keeps it apart from the angles, which is all
    // that is turned (the house angles have no distance at all).
    const double from[6] = {ecliptic.Longitude + ayanamsa_, ecliptic.Latitude, 1.0,
                            ecliptic.LongitudeSpeed, ecliptic.LatitudeSpeed, 0.0};
    double to[6];
    Compute::CotransSp(from, to, -obliquity_);
    BodyPosition equatorial = ecliptic;
    equatorial.Longitude = RightAscensionIn360(to[0]);
    equatorial.Latitude = to[1];
    equatorial.LongitudeSpeed = to[3];
    equatorial.LatitudeSpeed = to[4];
    return equatorial;
}

double EquatorOfDate::RightAscension(double longitude) const
{
    return Turn(BodyPosition{0, longitude, 0.0, 0.0, 0.0, 0.0, 0.0}).Longitude;
}

double EquatorOfDate::Declination(double longitude, double latitude) const
{
    return Turn(BodyPosition{0, longitude, latitude, 0.0, 0.0, 0.0, 0.0}).Latitude;
}

}  // namespace orbalt
