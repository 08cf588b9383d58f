#pragma once

#include <string>

#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/factories/ParallelEventFactoryBase.h"

namespace orbalt {

// A parallel or contraparallel pair whose near midpoint a third transiting body conjoins; the
// event type picks the word.
class MidpointParallelEventFactory : public ParallelEventFactoryBase {
public:
    explicit MidpointParallelEventFactory(orbalt::ReferencePlane plane);

    Event BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
                     const Body& innerBody, const BodyPosition& innerPosition, const Body& outerBody,
                     const BodyPosition& outerPosition, const Body& transitingBody,
                     const BodyPosition& transitingPosition) const;
};

}  // namespace orbalt
