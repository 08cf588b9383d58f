#include "events/generators/BodySampleCache.h"

#include <cmath>
#include <limits>

namespace orbalt {

BodySampleCache::BodySampleCache(Ephemeris& ephemeris, const ILocation& observer)
    : ephemeris_(ephemeris), observer_(observer)
{
}

BodyPosition BodySampleCache::At(int bodyNbr, double julDayNbr)
{
    Samples* samples = nullptr;
    for (Samples& body : bodies_)
        if (body.BodyNbr == bodyNbr) {
            samples = &body;
            break;
        }
    if (samples == nullptr) {
        // A not-a-number instant matches nothing, so a new body's first instants are computed.
        constexpr double none = std::numeric_limits<double>::quiet_NaN();
        samples = &bodies_.emplace_back(Samples{bodyNbr, {none, none}, {}});
    }
    for (int i = 0; i < 2; ++i)
        if (samples->JulDayNbrs[i] == julDayNbr)
            return samples->Positions[i];
    // The scans go forward in time, so the earlier instant is the one no longer needed.
    const double* instants = samples->JulDayNbrs;
    int slot = 0;
    if (!std::isnan(instants[0]) && (std::isnan(instants[1]) || instants[1] < instants[0]))
        slot = 1;
    samples->Positions[slot] = ephemeris_.GetBodyPos(bodyNbr, julDayNbr, observer_);
    samples->JulDayNbrs[slot] = julDayNbr;
    return samples->Positions[slot];
}

}  // namespace orbalt
