#pragma once

#include <string>

#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/BaseEventFactory.h"

namespace orbalt {

// Rows of a body crossing from one zodiac sign into the next: the body block, the
// boundary crossed and the name of the sign entered.
class SignIngressEventFactory : public BaseEventFactory {
public:
    explicit SignIngressEventFactory(orbalt::ReferencePlane plane);

    // The sign entered is read from the position, which must sit on a sign boundary; any
    // other longitude raises the argument error of ZodiacMath::GetIngressSign.
    Event BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
                     const Body& body, const BodyPosition& position, double boundaryDegree) const;
};

}  // namespace orbalt
