#pragma once

#include <span>

#include "ephemeris/BodyPosition.h"
#include "ephemeris/ILocation.h"

namespace orbalt {

class Ephemeris;

// The globals object a filter expression reads: the positions of the filter's bodies at
// the event's instant and the positions of the event's own bodies.
class IFilterBodyPositions {
public:
    virtual ~IFilterBodyPositions() = default;

    // Clears the globals, fills the fixed bodies at the Julian day for the observer, then
    // the event's positions as Body1 to Body7 (Body is Body1).
    virtual void ComputeBodyPositions(double julDayNbr, Ephemeris& ephemeris, const ILocation& observer,
                                      std::span<const BodyPosition> positions) = 0;
};

}  // namespace orbalt
