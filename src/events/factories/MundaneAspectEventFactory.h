/*
 * Declares the factory that turns an aspect between two moving bodies into an Event.
 */
#pragma once

#include <string>

#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/factories/AspectEventFactoryBase.h"

namespace orbalt {

// An aspect between two transiting bodies.
class MundaneAspectEventFactory : public AspectEventFactoryBase {
public:
    explicit MundaneAspectEventFactory(orbalt::ReferencePlane plane);

    // Inner and outer are not interchangeable: their order sets both the row's blocks and the
    // sentence's wording.
    Event BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
                     const Body& innerBody, const BodyPosition& innerPosition, double cycleAngle, const Body& outerBody,
                     const BodyPosition& outerPosition) const;
};

}  // namespace orbalt
