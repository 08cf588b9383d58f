#pragma once

#include <string>

#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/BaseEventFactory.h"

namespace orbalt {

// Rows of a transiting body stationing on a natal body: both body blocks and the arc
// between them.
class StationActivationEventFactory : public BaseEventFactory {
public:
    explicit StationActivationEventFactory(orbalt::ReferencePlane plane);

    Event BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
                     const Body& transitingBody, const BodyPosition& transitingPosition, const Body& natalBody,
                     const BodyPosition& natalPosition) const;
};

}  // namespace orbalt
