/*
 * Declares the factory that combines a transiting body, a cycle angle and a natal body into one
 * Event.
 */
#pragma once

#include <string>

#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/factories/AspectEventFactoryBase.h"

namespace orbalt {

// An aspect of a transiting body to a natal body.
class TransitingAspectEventFactory : public AspectEventFactoryBase {
public:
    explicit TransitingAspectEventFactory(orbalt::ReferencePlane plane);

    // The arguments run in column order. Both bodies have the same types, so exchanging them
    // compiles but reverses the roles in the sentence.
    Event BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
                     const Body& transitingBody, const BodyPosition& transitingPosition, double cycleAngle,
                     const Body& natalBody, const BodyPosition& natalPosition) const;
};

}  // namespace orbalt
