#pragma once

#include <vector>

#include "ephemeris/BodyPosition.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/ILocation.h"

namespace orbalt {

// The positions of a few bodies at the last two instants each was asked for. The searches
// over pairs and triads that skip samples ask for one body once per pair or triad, at the
// two ends of a step; kept here, each body is computed once per instant however many of its
// pairs are sampled, where the library itself keeps only one instant per body and loses it
// as soon as a pair asks for the other end of a step. A position comes from
// Ephemeris::GetBodyPos unchanged, so it is the very one the ephemeris gives for that
// instant. A new instant takes the place of the earlier of the two kept. The observer must
// outlive the cache.
class BodySampleCache {
public:
    BodySampleCache(Ephemeris& ephemeris, const ILocation& observer);

    BodyPosition At(int bodyNbr, double julDayNbr);

private:
    struct Samples {
        int BodyNbr;
        double JulDayNbrs[2];
        BodyPosition Positions[2];
    };

    Ephemeris& ephemeris_;
    const ILocation& observer_;
    std::vector<Samples> bodies_;
};

}  // namespace orbalt
