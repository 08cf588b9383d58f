#pragma once

#include <string>

#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/factories/ParallelEventFactoryBase.h"

namespace orbalt {

// Two transiting bodies at equal or opposite polar angles; the event type picks the word.
class MundaneParallelEventFactory : public ParallelEventFactoryBase {
public:
    explicit MundaneParallelEventFactory(orbalt::ReferencePlane plane);

    Event BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
                     const Body& innerBody, const BodyPosition& innerPosition, const Body& outerBody,
                     const BodyPosition& outerPosition) const;
};

}  // namespace orbalt
