#pragma once

#include <utility>
#include <vector>

#include "ephemeris/BodyPosition.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/ILocation.h"

namespace orbalt {

// The positions of a few bodies at one instant, each computed once. Searches that test
// many combinations of the same bodies at every step (triads of ten bodies are 120
// combinations of ten positions) ask it instead of the ephemeris; asking for another
// instant forgets the previous one. The observer must outlive the cache.
class BodyPositionCache {
public:
    BodyPositionCache(Ephemeris& ephemeris, const ILocation& observer);

    BodyPosition At(double julDayNbr, int bodyNbr);

private:
    Ephemeris& ephemeris_;
    const ILocation& observer_;
    double julDayNbr_;
    std::vector<std::pair<int, BodyPosition>> positions_;
};

}  // namespace orbalt
