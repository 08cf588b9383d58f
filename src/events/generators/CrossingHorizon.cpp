/*
 * Bounds how fast a body can move and how far it is from a set of target degrees, so that a search
 * can tell how many days hold no crossing. A speed bound in degrees a day and a gap in degrees
 * meet in QuietDays, which divides one by the other. Zero stands for "no figure" throughout and
 * ends as zero quiet days. The functions keep no state, so they can be called in any order.
 */
#include "events/generators/CrossingHorizon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ephemeris/ZodiacMath.h"

namespace orbalt {

namespace {

// Compared with Body::Nbr(), and the first two also with the rows of SkyMotions, so the numbering
// must stay the same in all three places.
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

// A body's fastest speed relative to the Earth (km/s) and its least distance from the
// Earth (AU), rounded outward: for a planet its perihelion speed plus the Earth's, and its
// perihelion distance less the Earth's aphelion (Mercury and Venus: the Earth's perihelion
// less the planet's aphelion).
struct SkyMotion {
    int Nbr;
    double FastestKmPerS;
    double LeastAu;
};
constexpr double EarthFastest = 30.3;
// An error here must only make a speed too high or a distance too low: a bound below the true
// motion would let a search step over a crossing.
constexpr SkyMotion SkyMotions[] = {
    {0, EarthFastest, 0.983},           // the Sun: the Earth's own motion
    {1, 1.13, 356000.0 / 149597870.7},  // the Moon about the Earth, at its closest perigee
    {2, 59.0 + EarthFastest, 0.51},     // Mercury
    {3, 35.3 + EarthFastest, 0.25},     // Venus
    {4, 26.6 + EarthFastest, 0.36},     // Mars
    {5, 13.8 + EarthFastest, 3.9},      // Jupiter
    {6, 10.2 + EarthFastest, 8.0},      // Saturn
    {7, 7.2 + EarthFastest, 17.2},      // Uranus
    {8, 5.6 + EarthFastest, 28.7},      // Neptune
    {9, 6.2 + EarthFastest, 28.5},      // Pluto
};
// Degrees a day turned by a speed of 1 km/s across a distance of 1 AU.
constexpr double DegreesPerDayPerKmPerSPerAu = 86400.0 * 57.29577951308232 / 149597870.7;
constexpr double FrameDrift = 0.01;

// The sky speed bound seen from the Earth's centre; 0 for a body without a figure.
double EarthCentredSkySpeed(int bodyNbr)
{
    // For Mars, 56.9 km/s over 0.36 AU with the quarter added gives about 6.54 degrees a day, and
    // 6.55 with the frame drift.
    for (const SkyMotion& motion : SkyMotions)
        if (motion.Nbr == bodyNbr)
            return SafetyFactor * motion.FastestKmPerS / motion.LeastAu * DegreesPerDayPerKmPerSPerAu + FrameDrift;
    return 0.0;
}

double ObserverTurn(const Ephemeris& ephemeris, int bodyNbr)
{
    if (ephemeris.CoordinateOrigin() != CoordinateOrigin::Topocentric)
        return 0.0;
    return bodyNbr == HorizonMoonNbr ? MoonParallaxTurn : BodyParallaxTurn;
}

double Sine(double degrees) { return std::sin(degrees * std::numbers::pi / 180.0); }
double Cosine(double degrees) { return std::cos(degrees * std::numbers::pi / 180.0); }

constexpr double LargestObliquity = 24.5;
constexpr double MoonLargestInclination = 6.0;
constexpr double SunLatitudeSpeed = 0.0003;

}  // namespace

double CrossingHorizon::SkySpeedBound(const Ephemeris& ephemeris, const Body& body)
{
    if (ephemeris.CoordinateOrigin() == CoordinateOrigin::Heliocentric)
        return 0.0;
    const double sky = EarthCentredSkySpeed(body.Nbr());
    return sky > 0 ? sky + ObserverTurn(ephemeris, body.Nbr()) : 0.0;
}

double CrossingHorizon::LatitudeSpeedBound(const Ephemeris& ephemeris, const Body& body)
{
    if (ephemeris.CoordinateOrigin() == CoordinateOrigin::Heliocentric)
        return 0.0;
    const double sky = EarthCentredSkySpeed(body.Nbr());
    // Stops before the observer's turn is added; otherwise a body without a figure would get a
    // small non-zero bound that looks usable.
    if (!(sky > 0))
        return 0.0;
    const bool sun = body.Nbr() == HorizonSunNbr;
    if (!sun && body.Nbr() != HorizonMoonNbr)
        return sky + ObserverTurn(ephemeris, body.Nbr());
    // For the Moon, sin 6 degrees times a sky speed of about 19.65 gives about 2.05 degrees a day.
    const double latitude = sun ? SunLatitudeSpeed : Sine(MoonLargestInclination) * sky;
    double bound = latitude;
    if (ephemeris.ReferencePlane() == ReferencePlane::Equatorial) {
        const double largestLatitude = sun ? 0.01 : MoonLargestInclination;
        // Dividing by the cosine of the largest declination keeps this an upper bound, as the
        // cosine is least there. For the Moon: (2.05 + 0.415 * 19.65) / cos 30.5, about 11.8
        // degrees a day.
        bound = (latitude + Sine(LargestObliquity) * sky) / Cosine(LargestObliquity + largestLatitude);
    }
    return bound + ObserverTurn(ephemeris, body.Nbr());
}

double CrossingHorizon::LongitudeSpeedBound(const Ephemeris& ephemeris, const Body& body)
{
    if (ephemeris.ReferencePlane() != ReferencePlane::Ecliptic || body.BodyType() == BodyType::CardinalPoint ||
        body.Nbr() == OsculatingApogeeNbr || body.Nbr() == ProgramPointNbr)
        return 0.0;
    const double tableSpeed = ephemeris.EphemerisBodies().MaxAbsDegPerDay(body.Nbr());
    if (!(tableSpeed > 0))
        return 0.0;
    // A table speed of 1 degree a day becomes 1.26, or 1.36 from a topocentric place for a body
    // other than the Moon.
    double bound = SafetyFactor * tableSpeed + ZodiacDrift;
    if (ephemeris.CoordinateOrigin() == CoordinateOrigin::Topocentric)
        bound += body.Nbr() == HorizonMoonNbr ? MoonParallaxTurn : BodyParallaxTurn;
    return bound;
}

bool CrossingHorizon::MovesOnlyForward(const Ephemeris& ephemeris, const Body& body)
{
    // Tested before the origin, so that a point without a bound is not called forward-moving
    // merely because the origin is the Sun.
    if (LongitudeSpeedBound(ephemeris, body) == 0.0)
        return false;
    if (ephemeris.CoordinateOrigin() == CoordinateOrigin::Heliocentric)
        return true;
    return body.Nbr() == HorizonSunNbr || body.Nbr() == HorizonMoonNbr;
}

double CrossingHorizon::MinForwardSpeed(const Ephemeris& ephemeris, const Body& body)
{
    // Zero means that no least speed is given, not that the body may turn back: seen from the Sun,
    // a body can move only forward and still get 0 here.
    if (!MovesOnlyForward(ephemeris, body) || ephemeris.CoordinateOrigin() == CoordinateOrigin::Heliocentric)
        return 0.0;
    const bool topocentric = ephemeris.CoordinateOrigin() == CoordinateOrigin::Topocentric;
    if (body.Nbr() == HorizonMoonNbr)
        return MoonSlowest - (topocentric ? MoonParallaxTurn : 0.0);
    // The topocentric floors stay positive: 0.8 for the Sun and 3.5 for the Moon.
    return SunSlowest - (topocentric ? BodyParallaxTurn : 0.0);
}

double CrossingHorizon::GapToNearest(double longitude, std::span<const double> targets)
{
    // No two longitudes are more than 180 degrees apart, so this start value never hides a nearer
    // target; it is also the result for an empty list.
    double gap = 180.0;
    for (double target : targets) {
        // From 10 to a target at 350 the way ahead is 340, so the way back, 20, is the gap.
        const double ahead = ZodiacMath::Norm360(target - longitude);
        gap = std::min(gap, std::min(ahead, 360.0 - ahead));
    }
    return gap;
}

double CrossingHorizon::GapAhead(double longitude, std::span<const double> targets)
{
    // A full turn is the start value and the result without targets. From 10, a target at 350 is
    // 340 ahead, while GapBehind gives 20.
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
    // Written as negated comparisons so that NaN also ends in 0. A gap of 0, with the sample
    // standing on a target, gives no quiet span either.
    if (!(speedBound > 0) || !(gap > 0))
        return 0.0;
    // A gap of 10 degrees at no more than 2 degrees a day gives just under 5 days.
    return gap / speedBound * (1.0 - 1e-9);
}

}  // namespace orbalt
