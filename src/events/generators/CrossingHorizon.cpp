#include "events/generators/CrossingHorizon.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/ZodiacMath.h"

namespace orbalt {

namespace {

constexpr int HorizonSunNbr = 0;
constexpr int HorizonMoonNbr = 1;
constexpr int OsculatingApogeeNbr = 13;
constexpr int ProgramPointNbr = 55;

constexpr double SafetyFactor = 1.25;
constexpr double ZodiacDrift = 0.01;
constexpr double MoonParallaxTurn = 7.5;
constexpr double BodyParallaxTurn = 0.1;
constexpr double SunSlowest = 0.9;
constexpr double MoonSlowest = 11.0;

}  // namespace

double CrossingHorizon::LongitudeSpeedBound(const Ephemeris& ephemeris, const Body& body)
{
    if (ephemeris.ReferencePlane() != ReferencePlane::Ecliptic || body.BodyType() == BodyType::CardinalPoint ||
        body.Nbr() == OsculatingApogeeNbr || body.Nbr() == ProgramPointNbr)
        return 0.0;
    const double tableSpeed = ephemeris.EphemerisBodies().MaxAbsDegPerDay(body.Nbr());
    if (!(tableSpeed > 0))
        return 0.0;
    double bound = SafetyFactor * tableSpeed + ZodiacDrift;
    if (ephemeris.CoordinateOrigin() == CoordinateOrigin::Topocentric)
        bound += body.Nbr() == HorizonMoonNbr ? MoonParallaxTurn : BodyParallaxTurn;
    return bound;
}

bool CrossingHorizon::MovesOnlyForward(const Ephemeris& ephemeris, const Body& body)
{
    if (LongitudeSpeedBound(ephemeris, body) == 0.0)
        return false;
    if (ephemeris.CoordinateOrigin() == CoordinateOrigin::Heliocentric)
        return true;
    return body.Nbr() == HorizonSunNbr || body.Nbr() == HorizonMoonNbr;
}

double CrossingHorizon::MinForwardSpeed(const Ephemeris& ephemeris, const Body& body)
{
    if (!MovesOnlyForward(ephemeris, body) || ephemeris.CoordinateOrigin() == CoordinateOrigin::Heliocentric)
        return 0.0;
    const bool topocentric = ephemeris.CoordinateOrigin() == CoordinateOrigin::Topocentric;
    if (body.Nbr() == HorizonMoonNbr)
        return MoonSlowest - (topocentric ? MoonParallaxTurn : 0.0);
    return SunSlowest - (topocentric ? BodyParallaxTurn : 0.0);
}

double CrossingHorizon::GapToNearest(double longitude, std::span<const double> targets)
{
    double gap = 180.0;
    for (double target : targets) {
        const double ahead = ZodiacMath::Norm360(target - longitude);
        gap = std::min(gap, std::min(ahead, 360.0 - ahead));
    }
    return gap;
}

double CrossingHorizon::GapAhead(double longitude, std::span<const double> targets)
{
    double gap = 360.0;
    for (double target : targets)
        gap = std::min(gap, ZodiacMath::Norm360(target - longitude));
    return gap;
}

double CrossingHorizon::GapBehind(double longitude, std::span<const double> targets)
{
    double gap = 360.0;
    for (double target : targets)
        gap = std::min(gap, ZodiacMath::Norm360(longitude - target));
    return gap;
}

double CrossingHorizon::QuietDays(double gap, double speedBound)
{
    if (!(speedBound > 0) || !(gap > 0))
        return 0.0;
    return gap / speedBound * (1.0 - 1e-9);
}

}  // namespace orbalt
