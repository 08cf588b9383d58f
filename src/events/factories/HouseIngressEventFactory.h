#pragma once

#include <string>

#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/BaseEventFactory.h"

namespace orbalt {

// Rows of a transiting body entering a house of a natal chart: the body block, the cusp
// crossed and the number of the house entered.
class HouseIngressEventFactory : public BaseEventFactory {
public:
    explicit HouseIngressEventFactory(orbalt::ReferencePlane plane);

    Event BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
                     const Body& body, const BodyPosition& position, double cuspDegree, int houseNumber) const;
};

}  // namespace orbalt
