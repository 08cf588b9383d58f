/*
 * Decides whether two longitudes mirror each other about 90 or 270 degrees closely enough for the
 * stored orb. Both static tests expect longitudes from 0 to 360, since nothing here normalizes
 * them.
 */
#include "events/generators/BalancedParallelsGeneratorBase.h"

#include <cmath>

namespace orbalt {

bool BalancedParallelsGeneratorBase::Accepts(const BodyPosition& first, const BodyPosition& second) const
{
    return AreBalanced(first.Longitude, second.Longitude, orb_) &&
           AreOnOppositeSides(first.Longitude, second.Longitude);
}

bool BalancedParallelsGeneratorBase::AreBalanced(double longitude1, double longitude2, double orb)
{
    // 180 belongs to the 90 degree axis only, so 180 and 300 fit neither case and are rejected.
    auto below90 = [](double x) { return x >= 0.0 && x < 90.0; };
    auto above90 = [](double x) { return x > 90.0 && x <= 180.0; };
    auto below270 = [](double x) { return x > 180.0 && x < 270.0; };
    auto above270 = [](double x) { return x > 270.0 && x <= 360.0; };
    // The difference of the two distances from the axis point.
    auto imbalance = [&](double axis) {
        // For 80 and 103 about 90 the distances are 10 and 13: the imbalance is 3, which an orb of
        // exactly 3 still accepts.
        return std::fabs(std::fabs(longitude1 - axis) - std::fabs(longitude2 - axis));
    };

    if (((below90(longitude1) && above90(longitude2)) || (above90(longitude1) && below90(longitude2))) &&
        orb >= imbalance(90.0))
        return true;
    if ((below270(longitude1) && above270(longitude2)) || (above270(longitude1) && below270(longitude2)))
        return orb >= imbalance(270.0);
    return false;
}

bool BalancedParallelsGeneratorBase::AreOnOppositeSides(double longitude1, double longitude2)
{
    auto side = [](double x) { return x < 90.0 || x > 270.0; };
    return side(longitude1) != side(longitude2);
}

}  // namespace orbalt
