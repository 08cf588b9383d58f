#pragma once

#include <string>

#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/factories/ParallelEventFactoryBase.h"

namespace orbalt {

// A parallel or contra-parallel pair of transiting bodies that activates a natal body; the event
// type picks the word.
class ParallelActivationEventFactory : public ParallelEventFactoryBase {
public:
    explicit ParallelActivationEventFactory(orbalt::ReferencePlane plane);

    Event BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
                     const Body& innerBody, const BodyPosition& innerPosition, const Body& outerBody,
                     const BodyPosition& outerPosition, const Body& natalBody, const BodyPosition& natalPosition) const;
};

}  // namespace orbalt
