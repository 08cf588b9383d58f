#pragma once

#include <string>

#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/factories/AspectEventFactoryBase.h"

namespace orbalt {

// An aspect between two transiting bodies while one of them conjoins a critical degree.
class AspectHotspotEventFactory : public AspectEventFactoryBase {
public:
    explicit AspectHotspotEventFactory(orbalt::ReferencePlane plane);

    Event BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
                     const Body& innerBody, const BodyPosition& innerPosition, double cycleAngle, const Body& outerBody,
                     const BodyPosition& outerPosition, double hotspotDegree) const;
};

}  // namespace orbalt
