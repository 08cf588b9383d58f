#pragma once

#include <string>

#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/BaseEventFactory.h"

namespace orbalt {

// Rows of a body crossing one of the Sun's greatest declinations, the tropical limits,
// on its way out (a transit) or back (a return).
class SolarLimitTransitEventFactory : public BaseEventFactory {
public:
    explicit SolarLimitTransitEventFactory(orbalt::ReferencePlane plane);

    // Takes NorthernTransit, NorthernReturn, SouthernTransit or SouthernReturn; any other
    // type raises an argument error for "eventType".
    Event BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
                     const Body& body, const BodyPosition& position) const;
};

}  // namespace orbalt
