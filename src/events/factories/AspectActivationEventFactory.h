/*
 * Declares a factory that is built once for a reference plane and then asked for one Event per
 * activation through a const BuildEvent.
 */
#pragma once

#include <string>

#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/factories/AspectEventFactoryBase.h"

namespace orbalt {

// An aspect between two transiting bodies that activates a natal body.
class AspectActivationEventFactory : public AspectEventFactoryBase {
public:
    explicit AspectActivationEventFactory(orbalt::ReferencePlane plane);

    // The cycle angle is passed as it was computed, not rounded or folded, because the sentence
    // picks waxing or waning from it.
    Event BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
                     const Body& innerBody, const BodyPosition& innerPosition, double cycleAngle, const Body& outerBody,
                     const BodyPosition& outerPosition, const Body& natalBody, const BodyPosition& natalPosition) const;
};

}  // namespace orbalt
