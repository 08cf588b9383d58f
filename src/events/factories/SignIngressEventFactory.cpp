/*
 * Describes a body passing into a new zodiac sign. The sign's name is worked out once from the
 * body's position and motion, then shared by the row and the sentence.
 */
#include "events/factories/SignIngressEventFactory.h"

#include <vector>

#include "base/EnumExtensions.h"
#include "ephemeris/ZodiacMath.h"

namespace orbalt {

SignIngressEventFactory::SignIngressEventFactory(orbalt::ReferencePlane plane) : BaseEventFactory(plane)
{
    AddBodyColumns("Body");
    AddColumn("Sign Boundary " + GetAzimuthalAngleName(), EventMetric::AzimuthalAngle);
    // The name of the sign entered, not the boundary's sign position.
    AddColumn("Ingress Sign", EventMetric::SignPosition);
    AddEventIntervalColumn();
}

Event SignIngressEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                          orbalt::EventType eventType, const Body& body,
                                          const BodyPosition& position, double boundaryDegree) const
{
    std::vector<std::string> values;
    values.reserve(Metrics().size());
    AppendBodyValues(values, body, position);
    // The boundary degree only fills its column; it has no say in which sign is named.
    values.push_back(AngleText(boundaryDegree));
    // The speed is needed because a boundary belongs to two signs: at 30° a body moving forward
    // enters Taurus, while a retrograde one enters Aries.
    std::string signEntered =
        EnumExtensions::GetDescription(ZodiacMath::GetIngressSign(position.Longitude, position.LongitudeSpeed));
    values.push_back(signEntered);

    std::string description = "Transiting " + body.Name() + " " + values[2] + " ingresses " + signEntered + ".";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
