#pragma once

#include <string>

#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/factories/ParallelEventFactoryBase.h"

namespace orbalt {

// A parallel or contraparallel pair of transiting bodies whose near midpoint a natal body
// conjoins; the event type picks the word.
class TransitingMidpointParallelEventFactory : public ParallelEventFactoryBase {
public:
    explicit TransitingMidpointParallelEventFactory(orbalt::ReferencePlane plane);

    Event BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
                     const Body& innerBody, const BodyPosition& innerPosition, const Body& outerBody,
                     const BodyPosition& outerPosition, const Body& natalBody, const BodyPosition& natalPosition) const;
};

}  // namespace orbalt
