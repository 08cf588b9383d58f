/*
 * Declares the factory for events in which a body's apparent motion reverses.
 */
#pragma once

#include <string>

#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/BaseEventFactory.h"

namespace orbalt {

// Rows of a body turning retrograde or direct.
class MundaneStationEventFactory : public BaseEventFactory {
public:
    explicit MundaneStationEventFactory(orbalt::ReferencePlane plane);

    // The direction is taken from the event type, not from the speed in the position, which is
    // near zero at a station and a poor guide.
    Event BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
                     const Body& body, const BodyPosition& position) const;
};

}  // namespace orbalt
