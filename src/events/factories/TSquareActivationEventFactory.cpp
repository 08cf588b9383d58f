/*
 * Wraps the shared configuration builder for a T-square of three transiting bodies that activates
 * a natal body, adding only the opening words of the sentence.
 */
#include "events/factories/TSquareActivationEventFactory.h"

namespace orbalt {

TSquareActivationEventFactory::TSquareActivationEventFactory(orbalt::ReferencePlane plane)
    : ConfigurationEventFactoryBase(plane, true)
{
}

Event TSquareActivationEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                                orbalt::EventType eventType, const Body& body1,
                                                const BodyPosition& position1, double angle12, const Body& body2,
                                                const BodyPosition& position2, double angle23, const Body& body3,
                                                const BodyPosition& position3, double angle31, const Body& natalBody,
                                                const BodyPosition& natalPosition) const
{
    // Each angle follows the body it starts from, with angle31 closing the ring back to body1.
    // Bodies and angles share their types, so a swapped pair would compile unnoticed. The opening
    // words end in a space because a name comes next.
    return BuildActivationEvent(dateTimeUtc, timeZoneId, eventType, "A T-Square formed by transiting ", body1,
                                position1, angle12, body2, position2, angle23, body3, position3, angle31, natalBody,
                                natalPosition);
}

}  // namespace orbalt
