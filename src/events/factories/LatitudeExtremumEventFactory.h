#pragma once

#include <string>

#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/BaseEventFactory.h"

namespace orbalt {

// Latitude and declination extremes of one body: the body block and the interval.
class LatitudeExtremumEventFactory : public BaseEventFactory {
public:
    explicit LatitudeExtremumEventFactory(orbalt::ReferencePlane plane);

    // eventType LatitudeMaximum or DeclinationMaximum is worded "maximum", any other "minimum".
    Event BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
                     const Body& body, const BodyPosition& position) const;
};

}  // namespace orbalt
