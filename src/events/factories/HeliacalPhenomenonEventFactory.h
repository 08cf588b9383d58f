#pragma once

#include <string>

#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/BaseEventFactory.h"

namespace orbalt {

// Heliacal risings and settings: the body block, then the Sun, ascendant and descendant as
// points, and the interval.
class HeliacalPhenomenonEventFactory : public BaseEventFactory {
public:
    explicit HeliacalPhenomenonEventFactory(orbalt::ReferencePlane plane);

    // Only the Sun's longitude is read; ascendant and descendant are angles in degrees.
    // eventType HeliacalRising is worded "rising", any other "setting".
    Event BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
                     const Body& body, const BodyPosition& position, const BodyPosition& sunPosition, double ascendant,
                     double descendant) const;
};

}  // namespace orbalt
