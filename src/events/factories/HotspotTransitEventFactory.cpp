/*
 * Builds the row and sentence for a transiting body crossing a critical degree. The constructor
 * declares the body block, the hotspot point and the interval, and BuildEvent pushes the first two
 * in that order, then quotes both signs from the row.
 */
#include "events/factories/HotspotTransitEventFactory.h"

#include <vector>

namespace orbalt {

HotspotTransitEventFactory::HotspotTransitEventFactory(orbalt::ReferencePlane plane) : BaseEventFactory(plane)
{
    AddBodyColumns("Body");
    AddPointColumns("Hotspot");
    AddEventIntervalColumn();
}

Event HotspotTransitEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                             orbalt::EventType eventType, const Body& body,
                                             const BodyPosition& position, double hotspotDegree) const
{
    std::vector<std::string> values;
    values.reserve(Metrics().size());
    AppendBodyValues(values, body, position);
    values.push_back(AngleText(hotspotDegree));
    values.push_back(PointSign(hotspotDegree));

    // values[7] is the hotspot's sign only while the body block has six cells: 0 to 5 for the
    // body, 6 for the angle, 7 for the sign.
    std::string description =
        "Transiting " + body.Name() + " " + values[2] + " crosses the critical degree at " + values[7] + ".";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
