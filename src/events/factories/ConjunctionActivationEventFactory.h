#pragma once

#include <string>

#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/factories/AspectEventFactoryBase.h"

namespace orbalt {

// A conjunction of two transiting bodies in aspect to a natal body; the cycle angle is that of
// the outer body from the natal body.
class ConjunctionActivationEventFactory : public AspectEventFactoryBase {
public:
    explicit ConjunctionActivationEventFactory(orbalt::ReferencePlane plane);

    Event BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
                     const Body& innerBody, const BodyPosition& innerPosition, const Body& outerBody,
                     const BodyPosition& outerPosition, double cycleAngle, const Body& natalBody,
                     const BodyPosition& natalPosition) const;
};

}  // namespace orbalt
