/*
 * Declares the factory that takes three transiting bodies, the angles between them and a natal
 * body, and returns one Event.
 */
#pragma once

#include <string>

#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/factories/ConfigurationEventFactoryBase.h"

namespace orbalt {

// A yod of three transiting bodies that activates a natal body.
class YodActivationEventFactory : public ConfigurationEventFactoryBase {
public:
    explicit YodActivationEventFactory(orbalt::ReferencePlane plane);

    // Each angle follows the body it starts from, and angle31 leads back to body1; the natal body
    // comes last.
    Event BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
                     const Body& body1, const BodyPosition& position1, double angle12, const Body& body2,
                     const BodyPosition& position2, double angle23, const Body& body3, const BodyPosition& position3,
                     double angle31, const Body& natalBody, const BodyPosition& natalPosition) const;
};

}  // namespace orbalt
