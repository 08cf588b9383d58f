/*
 * Holds the constants of the bodies as seen from the Sun and chooses a step size for a set of
 * them. The rows and a fallback go to the base class on construction. The Earth has a row here,
 * while the Sun, the Moon, the lunar axes and the cardinal points have none, so the step depends
 * on Mercury and Venus alone.
 */
#include "ephemeris/HelioEphemerisBodies.h"

namespace orbalt {

namespace {

using enum BodyType;

// nbr, name, short name, type, retrograde, max deg/day, speed cycle, zodiac cycle,
// latitude range (ecliptic, equatorial), aspect rank
constexpr BodyConstants HelioRows[] = {
    {2, "Mercury", "Mer", Planet, false, 6.33072, 87.969, 87.969, 14.1, 60.3, 1},
    {3, "Venus", "Ven", Planet, false, 1.62682, 224.701, 224.701, 6.8, 51.2, 2},
    {14, "Earth", "Ear", Planet, false, 1.02063, 365.256, 365.256, 0.1, 47.4, 3},
    {4, "Mars", "Mar", Planet, false, 0.63636, 686.98, 686.98, 3.8, 50.6, 4},
    {5, "Jupiter", "Jup", Planet, false, 0.09217, 4332.59, 4332.59, 2.9, 48, 9},
    {6, "Saturn", "Sat", Planet, false, 0.03778, 10759.2, 10759.2, 5.2, 47.1, 11},
    {7, "Uranus", "Ura", Planet, false, 0.01306, 30685.4, 30685.4, 1.6, 48.1, 13},
    {8, "Neptune", "Nep", Planet, false, 0.00621, 60189, 60189, 3.9, 46.2, 15},
    {9, "Pluto", "Plu", Planet, false, 0.00718, 90465, 90465, 34.5, 60.3, 16},
    {55, "Tenet", "Str", SmallerBody, false, 0.11337, 4459.51, 4459.51, 5.5, 49, 10},
    {20, "Vesta", "Ves", SmallerBody, false, 0.32706, 1325.63, 1325.63, 14.3, 47.9, 5},
    {19, "Juno", "Jun", SmallerBody, false, 0.41016, 1593.29, 1593.29, 27.7, 21.9, 6},
    {17, "Ceres", "Cer", SmallerBody, false, 0.25632, 1681.52, 1681.52, 21.9, 54.5, 7},
    {18, "Pallas", "Pal", SmallerBody, false, 0.46057, 1684.97, 1684.97, 70, 23.9, 8},
    {15, "Chiron", "Chi", SmallerBody, false, 0.04764, 18148.6, 18148.6, 17.9, 37.4, 12},
    {16, "Pholus", "Pho", SmallerBody, false, 0.04539, 32134.2, 32134.2, 50.1, 64.2, 14},
};

// Its number -1 matches no row above, and its cycles equal those of the Earth's row.
constexpr BodyConstants HelioFallback{-1, "", "", Undefined, false, 0, 365.256, 365.256, 5, 47.4, 0};

}  // namespace

HelioEphemerisBodies::HelioEphemerisBodies() : EphemerisBodies(HelioRows, HelioFallback) {}

double HelioEphemerisBodies::StepSize(std::span<const Body> bodies) const
{
    // Venus is only remembered, not returned at once, because Mercury may still follow in the list
    // and needs a shorter step.
    bool venus = false;
    for (const Body& body : bodies) {
        // No step is shorter than Mercury's, so the search can end here: Venus followed by Mercury
        // gives 0.25.
        if (body.Nbr() == 2)
            return 0.25;
        venus = venus || body.Nbr() == 3;
    }
    // Venus with Jupiter gives 0.5; Jupiter alone or an empty list gives 1.0.
    return venus ? 0.5 : 1.0;
}

}  // namespace orbalt
