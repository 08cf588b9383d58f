/*
 * Holds the constants of the bodies as seen from the Earth and chooses a step size for a set of
 * them. The constructor hands the rows and a fallback row to the base class, while the step size
 * is worked out from the type and number of the bodies passed in. Quick movers get short steps,
 * and the quickest one present decides for the whole set.
 */
#include "ephemeris/GeoEphemerisBodies.h"

namespace orbalt {

namespace {

using enum BodyType;

// nbr, name, short name, type, retrograde, max deg/day, speed cycle, zodiac cycle,
// latitude range (ecliptic, equatorial), aspect rank
constexpr BodyConstants GeoRows[] = {
    {1000, "Ascendant", "Asc", CardinalPoint, false, 360, 1, 1, 0, 47.4, 1},
    {1001, "Medium Coeli", "MC", CardinalPoint, false, 360, 1, 1, 0, 47.4, 2},
    {1002, "Descendant", "Desc", CardinalPoint, false, 360, 1, 1, 0, 47.4, 3},
    {1003, "Imum Coeli", "IC", CardinalPoint, false, 360, 1, 1, 0, 47.4, 4},
    {1, "Moon", "Moo", Planet, false, 15.3909, 27.321, 27.321, 10.7, 58, 5},
    {2, "Mercury", "Mer", Planet, true, 2.20459, 115.877, 365.256, 8.9, 51.6, 6},
    {3, "Venus", "Ven", Planet, true, 1.25974, 583.924, 365.256, 17.7, 56, 7},
    {0, "Sun", "Sun", Planet, false, 1.02063, 365.256, 365.256, 0.1, 47.4, 8},
    {4, "Mars", "Mar", Planet, true, 0.7917, 779.934, 686.98, 11.6, 57.7, 9},
    {5, "Jupiter", "Jup", Planet, true, 0.24295, 398.884, 4332.59, 3.5, 48.6, 17},
    {6, "Saturn", "Sat", Planet, true, 0.13097, 378.092, 10759.2, 5.8, 47.6, 18},
    {7, "Uranus", "Ura", Planet, true, 0.06333, 369.656, 30685.4, 1.7, 48.2, 20},
    {8, "Neptune", "Nep", Planet, true, 0.03909, 367.486, 60189, 4.1, 46.3, 22},
    {9, "Pluto", "Plu", Planet, true, 0.04059, 366.742, 90465, 35.5, 61.2, 23},
    {55, "Tenet", "Sto", SmallerBody, true, 0.37367, 397.882, 4459.51, 5, 47.4, 16},
    {13, "Lunar Apogee", "LA", LunarAxis, false, 6.33556, 411.78, 3232.61, 10.6, 58, 14},
    {12, "Mean Apogee", "MA", LunarAxis, false, 0.11214, 411.78, 3232.61, 10.3, 57.7, 15},
    {11, "North Node", "NN", LunarAxis, false, 0.25807, 346.63, 6798.36, 0, 47.4, 25},
    {10, "Mean Node", "MN", LunarAxis, false, 0.053, 346.63, 6798.36, 0, 47.4, 24},
    {20, "Vesta", "Ves", SmallerBody, true, 0.54431, 504, 1325.63, 25.3, 55.8, 10},
    {19, "Juno", "Jun", SmallerBody, true, 0.6004, 474, 1593.29, 47.2, 29.7, 11},
    {17, "Ceres", "Cer", SmallerBody, true, 0.46069, 466.5, 1681.52, 34.2, 65.1, 12},
    {18, "Pallas", "Pal", SmallerBody, true, 0.64268, 466, 1684.97, 106.8, 61.1, 13},
    {15, "Chiron", "Chi", SmallerBody, true, 0.14774, 372.7, 18148.6, 19.5, 38.4, 19},
    {16, "Pholus", "Pho", SmallerBody, true, 0.14254, 369.3, 32134.2, 54, 67.8, 21},
};

// Its number -1 matches no row above. The cycles are the Sun's 365.256 rather than 0, while the
// maximum speed is 0.
constexpr BodyConstants GeoFallback{-1, "", "", Undefined, false, 0, 365.256, 365.256, 5, 47.4, 0};

}  // namespace

// Both constants have static storage duration, so they outlive any object built from them.
GeoEphemerisBodies::GeoEphemerisBodies() : EphemerisBodies(GeoRows, GeoFallback) {}

// Returns the smallest step that any body in the list needs; the order of the list does not change
// the result.
double GeoEphemerisBodies::StepSize(std::span<const Body> bodies) const
{
    // An empty list keeps this value, which is also the upper limit.
    double step = 1.0;
    for (const Body& body : bodies) {
        // Cardinal points have 360 degrees a day in the table. Their 0.01 is below every step a
        // body number can give, so the remaining bodies need not be looked at.
        if (body.BodyType() == BodyType::CardinalPoint)
            return 0.01;
        // The Moon, Mercury and Venus have their own steps; other numbers get 1.0. Sun, Venus and
        // Mercury together give 1.0, 0.75 and 0.5, so 0.5 is returned.
        double bodyStep = body.Nbr() == 1 ? 0.125 : body.Nbr() == 2 ? 0.5 : body.Nbr() == 3 ? 0.75 : 1.0;
        if (bodyStep < step)
            step = bodyStep;
    }
    return step;
}

}  // namespace orbalt
