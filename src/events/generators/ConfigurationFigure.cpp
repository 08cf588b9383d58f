/*
 * Tests whether three longitudes form a grand trine, T-square, yod or stellium, and measures how
 * far they are from the exact figure. The functions hold no state and choose the rule by `Kind`. A
 * caller first asks `IsInOrb`, then takes one `Arrangement` from `Arrange`, and passes it to
 * `IsArrangementInOrb` and `Error` on later steps so that the same order of bodies is measured
 * throughout. The T-square and yod share a table of apex choices, which drives both the orb tests
 * and the errors.
 */
#include "events/generators/ConfigurationFigure.h"

#include <cmath>

#include "ephemeris/ZodiacMath.h"

namespace orbalt {

namespace {

// A T-square or a yod seen with one body as apex and the other two, in triad order, as
// its pair. Tried apex third first, then second, then first.
struct ApexChoice {
    int Apex, First, Second;
};
// `LeastApexError` reads its results by row, so row 0 must stay apex 2, row 1 apex 1 and row 2
// apex 0.
constexpr ApexChoice apexChoices[] = {{2, 0, 1}, {1, 0, 2}, {0, 1, 2}};

// The angle within the pair and the angle from the apex to each of the pair.
constexpr double tSquarePairAngle = 180.0, tSquareApexAngle = 90.0;
// These undirected angles serve the errors only. The orb tests spell out their own directed
// angles, so a change to a figure must be made in both places.
constexpr double yodPairAngle = 60.0, yodApexAngle = 150.0;

double D(double a, double b)
{
    return ZodiacMath::AbsDegreeDifference(a, b);
}

// Directed: both mirror images are covered by the paired angles (90 with 270).
bool IsTSquareWithApex(const ConfigurationFigure::Longitudes& l, const ApexChoice& c, double orb)
{
    double x = l[c.First], y = l[c.Second], z = l[c.Apex];
    // With x = 0, y = 180 and z = 90, z is 90 from x and 270 from y, which meets the first
    // pairing.
    return ZodiacMath::IsAspecting(x, y, 180.0, orb) &&
           ((ZodiacMath::IsAspecting(z, x, 90.0, orb) && ZodiacMath::IsAspecting(z, y, 270.0, orb)) ||
            (ZodiacMath::IsAspecting(z, x, 270.0, orb) && ZodiacMath::IsAspecting(z, y, 90.0, orb)));
}

// The pair in sextile (60 or 300 from the first to the second), the apex quincunx to both.
bool IsYodWithApex(const ConfigurationFigure::Longitudes& l, const ApexChoice& c, double orb)
{
    double x = l[c.First], y = l[c.Second], z = l[c.Apex];
    // With x = 0, y = 60 and z = 210 the directed angles are 60, 210 and 150; 210 is a quincunx
    // measured the other way round.
    return (ZodiacMath::IsAspecting(y, x, 60.0, orb) && ZodiacMath::IsAspecting(z, x, 210.0, orb) &&
            ZodiacMath::IsAspecting(z, y, 150.0, orb)) ||
           (ZodiacMath::IsAspecting(y, x, 300.0, orb) && ZodiacMath::IsAspecting(z, x, 150.0, orb) &&
            ZodiacMath::IsAspecting(z, y, 210.0, orb));
}

template <typename Test> bool AnyApex(const ConfigurationFigure::Longitudes& longitudes, double orb, Test test)
{
    for (const ApexChoice& choice : apexChoices)
        if (test(longitudes, choice, orb))
            return true;
    return false;
}

// On equal errors the later body in the triad is preferred as apex.
ConfigurationFigure::ApexError LeastApexError(const ConfigurationFigure::Longitudes& l, double pairAngle,
                                              double apexAngle)
{
    double errors[3];
    for (int i = 0; i < 3; ++i) {
        const ApexChoice& c = apexChoices[i];
        errors[i] =
            ConfigurationFigure::CalculateErrorForConfig(l[c.First], l[c.Second], l[c.Apex], pairAngle, apexAngle);
    }
    const double third = errors[0], second = errors[1], first = errors[2];
    if (third <= second && third <= first)
        return {third, 2};
    if (second <= first && second <= third)
        return {second, 1};
    return {first, 0};
}

// The apex goes last because `Error` reads it from the third place: apex 1 gives the order 0, 2,
// 1.
ConfigurationFigure::Arrangement ApexArrangement(int apex)
{
    for (const ApexChoice& choice : apexChoices)
        if (choice.Apex == apex)
            return {{choice.First, choice.Second, choice.Apex}, apex};
    return {};
}

ConfigurationFigure::Longitudes InOrder(const ConfigurationFigure::Longitudes& l, const std::array<int, 3>& order)
{
    return {l[order[0]], l[order[1]], l[order[2]]};
}

}  // namespace

bool ConfigurationFigure::IsOrderedGrandTrineInOrb(double x, double y, double z, double orb)
{
    // The third test keeps two deviations from adding up: at an orb of 3, steps of 122 and 122
    // each pass, but their sum of 244 misses 240 by 4.
    return ZodiacMath::IsAspecting(x, y, 120.0, orb) && ZodiacMath::IsAspecting(y, z, 120.0, orb) &&
           ZodiacMath::IsAspecting(x, z, 240.0, orb);
}

double ConfigurationFigure::CalculateGrandTrineError(double x, double y, double z)
{
    // The last term runs from z back to x, so the exact figure gives 120 three times. The order
    // matters: 240, 120, 0 gives an error of 0, while 0, 120, 240 gives 360.
    return std::fabs(ZodiacMath::Norm360(x - y) - 120.0) + std::fabs(ZodiacMath::Norm360(y - z) - 120.0) +
           std::fabs(ZodiacMath::Norm360(z - x) - 120.0);
}

bool ConfigurationFigure::IsTSquareInOrb(const Longitudes& longitudes, double orb)
{
    return AnyApex(longitudes, orb, IsTSquareWithApex);
}

ConfigurationFigure::ApexError ConfigurationFigure::CalculateTSquareError(const Longitudes& longitudes)
{
    return LeastApexError(longitudes, tSquarePairAngle, tSquareApexAngle);
}

bool ConfigurationFigure::IsYodInOrb(const Longitudes& longitudes, double orb)
{
    return AnyApex(longitudes, orb, IsYodWithApex);
}

ConfigurationFigure::ApexError ConfigurationFigure::CalculateYodError(const Longitudes& longitudes)
{
    return LeastApexError(longitudes, yodPairAngle, yodApexAngle);
}

bool ConfigurationFigure::IsStelliumInOrb(const Longitudes& l, double orb)
{
    // All three pairs are tested because closeness does not carry over: at an orb of 5, longitudes
    // 0, 4 and 8 fail on the outer pair.
    return ZodiacMath::IsAspecting(l[0], l[1], 0.0, orb) && ZodiacMath::IsAspecting(l[0], l[2], 0.0, orb) &&
           ZodiacMath::IsAspecting(l[1], l[2], 0.0, orb);
}

double ConfigurationFigure::CalculateStelliumError(const Longitudes& l)
{
    return D(l[0], l[1]) + D(l[0], l[2]) + D(l[1], l[2]);
}

double ConfigurationFigure::CalculateErrorForConfig(double first, double second, double apex, double pairAngle,
                                                    double apexAngle)
{
    // For a T-square with the pair at 0 and 178 and the apex at 91, the error is 2 + 1 + 3 = 6.
    return std::fabs(D(first, second) - pairAngle) + std::fabs(D(apex, first) - apexAngle) +
           std::fabs(D(apex, second) - apexAngle);
}

bool ConfigurationFigure::IsInOrb(Kind kind, const Longitudes& l, double orb)
{
    switch (kind) {
    case Kind::GrandTrine:
        // Two orders are enough, since rotating the triad keeps its orientation and swapping the
        // last two reverses it.
        return IsOrderedGrandTrineInOrb(l[0], l[1], l[2], orb) || IsOrderedGrandTrineInOrb(l[0], l[2], l[1], orb);
    case Kind::TSquare:
        return IsTSquareInOrb(l, orb);
    case Kind::Yod:
        return IsYodInOrb(l, orb);
    case Kind::Stellium:
        return IsStelliumInOrb(l, orb);
    }
    return false;
}

ConfigurationFigure::Arrangement ConfigurationFigure::Arrange(Kind kind, const Longitudes& l, double orb)
{
    switch (kind) {
    case Kind::GrandTrine:
        if (IsOrderedGrandTrineInOrb(l[0], l[1], l[2], orb))
            return {};
        // The reverse orientation is assumed without a test, so the triad must already have passed
        // `IsInOrb` with the same orb.
        return {{0, 2, 1}, -1};
    case Kind::TSquare:
        // The apex comes from the least error, not from the orb test, and `orb` plays no part
        // here.
        return ApexArrangement(CalculateTSquareError(l).Apex);
    case Kind::Yod:
        return ApexArrangement(CalculateYodError(l).Apex);
    case Kind::Stellium:
        return {};
    }
    return {};
}

bool ConfigurationFigure::IsArrangementInOrb(Kind kind, const Arrangement& arrangement, const Longitudes& l, double orb)
{
    if (kind == Kind::GrandTrine) {
        Longitudes o = InOrder(l, arrangement.Order);
        return IsOrderedGrandTrineInOrb(o[0], o[1], o[2], orb);
    }
    // The stored apex is not consulted, so the stay continues if any choice of apex is in orb,
    // while `Error` goes on measuring from the stored one.
    return IsInOrb(kind, l, orb);
}

double ConfigurationFigure::Error(Kind kind, const Arrangement& arrangement, const Longitudes& l)
{
    Longitudes o = InOrder(l, arrangement.Order);
    switch (kind) {
    case Kind::GrandTrine:
        return CalculateGrandTrineError(o[0], o[1], o[2]);
    case Kind::TSquare:
        return CalculateErrorForConfig(o[0], o[1], o[2], tSquarePairAngle, tSquareApexAngle);
    case Kind::Yod:
        return CalculateErrorForConfig(o[0], o[1], o[2], yodPairAngle, yodApexAngle);
    case Kind::Stellium:
        return CalculateStelliumError(o);
    }
    return 0.0;
}

}  // namespace orbalt
