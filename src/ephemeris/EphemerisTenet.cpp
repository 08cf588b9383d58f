// The computed point of body number 55: a mass-weighted centre of eight planets.
#include <cmath>
#include <stdexcept>
#include <string>

#include "ephemeris/Ephemeris.h"

namespace orbalt {

namespace {

struct TenetMember {
    int BodyNbr;
    double Weight;
};

// The weights add up to 0.9971; the sums are not divided by them.
constexpr TenetMember members[] = {
    {2, 0.0001233}, {3, 0.0018186}, {14, 0.0022591}, {4, 0.0002398},
    {5, 0.7095238}, {6, 0.2124207}, {7, 0.0324378},  {8, 0.0382769},
};

// The Earth is also a member of the sum above, with its own weight; here its number serves to move
// the origin.
constexpr int EarthNbr = 14;
constexpr double DegreesPerRadian = 57.29577951308232;

}  // namespace

// Adds up the weighted barycentric vectors of the members, moves the origin to the Earth where the
// setting asks for it, and converts the result from cartesian to angles, distance and their
// speeds.
BodyPosition Ephemeris::CalculateTenetPosition(double julDayNbr)
{
    // Barycentric cartesian positions with speeds, on the plane of every other position.
    const int flags = (positionFlags_ & ~(FlagHeliocentric | FlagBarycentric | FlagTopocentric)) |
                      (FlagSpeed | FlagCartesian | FlagBarycentric);
    double xyz[6];
    double sum[6] = {0, 0, 0, 0, 0, 0};
    for (const TenetMember& member : members) {
        // A negative return means failure. One failed member abandons the whole point, since a sum
        // lacking a term would still look like a valid position.
        if (Compute::CalcUt(julDayNbr, member.BodyNbr, flags, xyz, ErrorBuffer()) < 0)
            throw std::runtime_error("Error calculating Tenet: barycentric position for body " +
                                     std::to_string(member.BodyNbr) + " failed: " + ErrorBuffer().Take());
        for (int i = 0; i < 6; ++i)
            sum[i] += member.Weight * xyz[i];
    }
    if (coordinateOrigin_ == orbalt::CoordinateOrigin::Geocentric ||
        coordinateOrigin_ == orbalt::CoordinateOrigin::Topocentric) {
        if (Compute::CalcUt(julDayNbr, EarthNbr, flags, xyz, ErrorBuffer()) < 0)
            throw std::runtime_error("Error calculating Tenet: Earth's barycentric position failed: " +
                                     ErrorBuffer().Take());
        // All six components are subtracted, so the speeds also become relative to the moving
        // Earth.
        for (int i = 0; i < 6; ++i)
            sum[i] -= xyz[i];
    }

    const double x = sum[0], y = sum[1], z = sum[2], dx = sum[3], dy = sum[4], dz = sum[5];
    const double rho2 = x * x + y * y;
    const double r = std::sqrt(rho2 + z * z);
    BodyPosition position;
    position.BodyNbr = TenetNbr;
    // atan2 yields -180 to 180, hence the turn added below: x = 0, y = -1 gives -90, which becomes
    // 270.
    position.Longitude = std::atan2(y, x) * 180.0 / M_PI;
    if (position.Longitude < 0)
        position.Longitude += 360.0;
    position.Latitude = std::asin(z / r) * 180.0 / M_PI;
    position.Distance = r;
    // The time derivative of atan2(y, x), in radians until converted. With x = 2, y = 0 and dy =
    // 0.02 it is 0.04 / 4 = 0.01 radians, about 0.573 degrees. On the polar axis longitude has no
    // defined rate, so 0 is given.
    position.LongitudeSpeed = rho2 > 0 ? (x * dy - y * dx) / rho2 * DegreesPerRadian : 0.0;
    const double rDot = r > 0 ? (x * dx + y * dy + z * dz) / r : 0.0;
    position.DistanceSpeed = rDot;
    // The squared cosine of the latitude. It nears 0 at the poles, where the latitude speed would
    // divide by its root; the 1e-10 limit cuts in about 0.0006 degrees from a pole.
    const double m = r > 0 ? 1.0 - (z / r) * (z / r) : 0.0;
    position.LatitudeSpeed = (r > 0 && m > 1e-10) ? (dz * r - z * rDot) / (r * r * std::sqrt(m)) * DegreesPerRadian
                                                  : 0.0;
    return position;
}

}  // namespace orbalt
