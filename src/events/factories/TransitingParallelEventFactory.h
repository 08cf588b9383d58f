#pragma once

#include <string>

#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/factories/ParallelEventFactoryBase.h"

namespace orbalt {

// A transiting body parallel or contra-parallel to a natal body; the event type picks the word.
class TransitingParallelEventFactory : public ParallelEventFactoryBase {
public:
    explicit TransitingParallelEventFactory(orbalt::ReferencePlane plane);

    Event BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
                     const Body& transitingBody, const BodyPosition& transitingPosition, const Body& natalBody,
                     const BodyPosition& natalPosition) const;
};

}  // namespace orbalt
