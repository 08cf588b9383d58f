#pragma once

#include <string>

#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/BaseEventFactory.h"

namespace orbalt {

// Rows of a body stationing on a hotspot (a critical degree the user chose): the body
// block, the degree and the arc between them.
class StationHotspotEventFactory : public BaseEventFactory {
public:
    explicit StationHotspotEventFactory(orbalt::ReferencePlane plane);

    Event BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
                     const Body& body, const BodyPosition& position, double hotspotDegree) const;
};

}  // namespace orbalt
