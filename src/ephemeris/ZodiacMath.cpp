/*
 * Does the circle arithmetic on degrees and finds which sign or house begins at a longitude.
 * Norm360 brings a difference into one turn, and Separation folds it where direction does not
 * matter. The threshold functions accept a longitude only within a millionth of a degree of a
 * boundary and throw otherwise, so a crossing must be refined that closely before it is passed in.
 * No state is kept between calls.
 */
#include "ephemeris/ZodiacMath.h"

#include <cmath>

#include "base/Errors.h"
#include "base/NumberFormat.h"

namespace orbalt {

double ZodiacMath::Norm360(double angle)
{
    double r = std::fmod(angle, 360.0);
    // The remainder of -30 is still -30, which becomes 330 here.
    return r < 0 ? r + 360.0 : r;
}

double ZodiacMath::Separation(double a, double b) { return Separation(Norm360(a - b)); }

double ZodiacMath::Separation(double s) { return s > 180.0 ? 360.0 - s : s; }

double ZodiacMath::AbsDegreeDifference(double a, double b)
{
    // The sign is dropped before the remainder, so nothing negative is left to lift: 10 and 350
    // give 340, which folds to 20.
    double c = std::fmod(std::fabs(a - b), 360.0);
    return c > 180.0 ? 360.0 - c : c;
}

bool ZodiacMath::IsAspecting(double a, double b, double angle, double orb)
{
    double s = Norm360(a - b);
    if (std::fabs(s - angle) <= orb)
        return true;
    // The plain test misses an orb that reaches across 0. With angle 0, orb 2 and s = 359, lo is
    // 358 and hi is 2, so the wrapped range accepts s.
    double lo = Norm360(angle - orb);
    double hi = Norm360(angle + orb);
    if (lo > hi)
        return (lo <= s && s < 360.0) || (0.0 <= s && s <= hi);
    return false;
}

double ZodiacMath::NearMidpoint(double a, double b)
{
    double sep = Separation(a, b);
    double d = Norm360(a - b);
    // Here a lies ahead of b by the shorter arc: a = 10, b = 350 gives 350 + 10, normalised to 0.
    if (d < 180.0)
        return Norm360(b + sep / 2.0);
    if (d > 180.0)
        return Norm360(b - sep / 2.0);
    // Opposite points have two midpoints, and the order of the arguments picks one: (180, 0) gives
    // 90, (0, 180) gives 270.
    return Norm360(a + 270.0);
}

bool ZodiacMath::IsInRange(double x, double start, double end)
{
    // From 350 to 20, both 355 and 5 are inside and 20 is not. Equal bounds make an empty range,
    // not the full circle.
    if (start > end)
        return (start <= x && x < 360.0) || (0.0 <= x && x < end);
    return start <= x && x < end;
}

ZodiacSign ZodiacMath::GetPreviousSign(ZodiacSign sign)
{
    int value = static_cast<int>(sign);
    if (value < 1 || value > 12)
        throw ArgumentOutOfRangeError("Specified argument was out of the range of valid values.", "zodiacSign");
    return value == 1 ? ZodiacSign::Pisces : static_cast<ZodiacSign>(value - 1);
}

ZodiacSign ZodiacMath::GetThresholdSign(double bodyLongitude)
{
    if (bodyLongitude >= 359.999999 || bodyLongitude <= 0.000001)
        return ZodiacSign::Aries;
    // Entry k - 1 of both tables brackets the boundary at 30 * k degrees. The literals do not
    // follow BoundaryTolerance, so a change of one needs the other.
    static constexpr double below[] = {29.999999,  59.999999,  89.999999,  119.999999, 149.999999, 179.999999,
                                       209.999999, 239.999999, 269.999999, 299.999999, 329.999999};
    static constexpr double atMost[] = {30.000001,  60.000001,  90.000001,  120.000001, 150.000001, 180.000001,
                                        210.000001, 240.000001, 270.000001, 300.000001, 330.000001};
    for (int k = 1; k <= 11; ++k) {
        // The windows ascend, so a value below this one fits no later one: 45 passes 30, stops at
        // 60 and ends in the error.
        if (bodyLongitude < below[k - 1])
            break;
        if (bodyLongitude <= atMost[k - 1])
            return static_cast<ZodiacSign>(k + 1);
    }
    throw ArgumentError("The longitude/right ascension " + NumberFormat::General(bodyLongitude) +
                            "° is not at a zodiac sign boundary (cusp). Expected values are within ±" +
                            NumberFormat::General(BoundaryTolerance) +
                            "° of: 0°, 30°, 60°, 90°, 120°, 150°, 180°, 210°, 240°, 270°, 300°, or 330°.",
                        "bodyLongitude");
}

ZodiacSign ZodiacMath::GetIngressSign(double bodyLongitude, double speed)
{
    ZodiacSign sign = GetThresholdSign(bodyLongitude);
    // A speed of exactly 0 counts as forward. At 30 degrees, forward gives Taurus and backward
    // Aries.
    return speed >= 0 ? sign : GetPreviousSign(sign);
}

int ZodiacMath::GetPreviousHouse(int houseNumber)
{
    if (houseNumber < 1 || houseNumber > 12)
        throw ArgumentOutOfRangeError("House number must be between 1 and 12.", "houseNumber");
    return houseNumber == 1 ? 12 : houseNumber - 1;
}

int ZodiacMath::GetThresholdHouse(double bodyLongitude, const double* houseCusps, std::size_t count)
{
    // Null is tested before the count, so a null pointer raises this error even with a count of 0.
    if (houseCusps == nullptr)
        throw ArgumentNullError("Value cannot be null.", "houseCusps");
    if (count != 12)
        throw ArgumentError("House cusps array must contain exactly 12 elements.", "houseCusps");
    for (int i = 0; i < 12; ++i) {
        // Folding the difference lets 359.9999995 match a cusp at 0.
        double d = Separation(Norm360(bodyLongitude - Norm360(houseCusps[i])));
        if (d <= BoundaryTolerance)
            return i + 1;
    }
    throw ArgumentError("The longitude/right ascension " + NumberFormat::General(bodyLongitude) +
                            "° is not at a house cusp boundary. Expected within ±" +
                            NumberFormat::General(BoundaryTolerance) + "° of one of the 12 house cusps.",
                        "bodyLongitude");
}

}  // namespace orbalt
