/*
 * Describes a body that stations on a critical degree, as a row of the body, the degree and the
 * arc between them, plus a sentence. The sentence reuses texts from the row by index, which ties
 * it to the column order set in the constructor.
 */
#include "events/factories/StationHotspotEventFactory.h"

#include <vector>

#include "ephemeris/ZodiacMath.h"

namespace orbalt {

StationHotspotEventFactory::StationHotspotEventFactory(orbalt::ReferencePlane plane) : BaseEventFactory(plane)
{
    AddBodyColumns("Body");
    AddPointColumns("Hotspot");
    AddColumn("Separation", EventMetric::Separation);
    AddEventIntervalColumn();
}

Event StationHotspotEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                             orbalt::EventType eventType, const Body& body,
                                             const BodyPosition& position, double hotspotDegree) const
{
    std::vector<std::string> values;
    values.reserve(Metrics().size());
    values.push_back(body.Name());
    AppendPositionValuesNoDirection(values, position);
    // The point columns take two texts, the angle and then the sign form, and the separation
    // follows them as in the constructor.
    values.push_back(AngleText(hotspotDegree));
    values.push_back(PointSign(hotspotDegree));
    values.push_back(AngleText(ZodiacMath::Separation(position.Longitude, hotspotDegree)));

    const char* direction = eventType == EventType::DirectStationHotspot ? "direct" : "retrograde";
    // With the body block in 0 to 5 and the degree's angle in 6, values[7] is the PointSign text.
    std::string description = "Transiting " + body.Name() + " " + values[2] + " stations " + direction +
                              " while conjunct the critical degree at " + values[7] + ".";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
