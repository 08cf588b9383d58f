#pragma once

#include <string>

#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/factories/ParallelEventFactoryBase.h"

namespace orbalt {

// A parallel or contra-parallel of two transiting bodies whose longitudes are balanced on
// opposite sides; the event type picks the word.
class BalancedParallelEventFactory : public ParallelEventFactoryBase {
public:
    explicit BalancedParallelEventFactory(orbalt::ReferencePlane plane);

    Event BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
                     const Body& innerBody, const BodyPosition& innerPosition, const Body& outerBody,
                     const BodyPosition& outerPosition) const;
};

}  // namespace orbalt
