/*
 * Keeps body positions for a single instant, so that repeated requests for a body at that instant
 * reach the ephemeris once.
 */
#include "events/generators/BodyPositionCache.h"

#include <limits>

namespace orbalt {

BodyPositionCache::BodyPositionCache(Ephemeris& ephemeris, const ILocation& observer)
    : ephemeris_(ephemeris), observer_(observer), julDayNbr_(std::numeric_limits<double>::quiet_NaN())
{
}

BodyPosition BodyPositionCache::At(double julDayNbr, int bodyNbr)
{
    // A not-a-number instant matches nothing, so it is always computed afresh.
    if (julDayNbr != julDayNbr_) {
        // The entries carry no time of their own, so they must go whenever the instant changes, or
        // old positions would be returned.
        positions_.clear();
        julDayNbr_ = julDayNbr;
    }
    for (const auto& [nbr, position] : positions_)
        if (nbr == bodyNbr)
            return position;
    BodyPosition position = ephemeris_.GetBodyPos(bodyNbr, julDayNbr, observer_);
    positions_.emplace_back(bodyNbr, position);
    return position;
}

}  // namespace orbalt
