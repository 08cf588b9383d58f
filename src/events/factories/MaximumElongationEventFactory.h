#pragma once

#include <string>

#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/BaseEventFactory.h"

namespace orbalt {

// Rows of a body at its greatest angular distance west or east of the Sun: the body
// block, the elongation and the Sun's position.
class MaximumElongationEventFactory : public BaseEventFactory {
public:
    explicit MaximumElongationEventFactory(orbalt::ReferencePlane plane);

    // The elongation is in degrees, 0 to 180.
    Event BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
                     const Body& body, const BodyPosition& position, double elongation,
                     const BodyPosition& sunPosition) const;
};

}  // namespace orbalt
