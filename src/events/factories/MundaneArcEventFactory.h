#pragma once

#include <string>

#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/factories/BaseEventFactory.h"

namespace orbalt {

// A body whose net travel since the start of the search reaches a multiple of an arc.
class MundaneArcEventFactory : public BaseEventFactory {
public:
    explicit MundaneArcEventFactory(orbalt::ReferencePlane plane);

    Event BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
                     const Body& body, const BodyPosition& position, double arc, double arcMultiple) const;
};

}  // namespace orbalt
