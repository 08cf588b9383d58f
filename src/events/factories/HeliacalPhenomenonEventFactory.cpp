/*
 * Builds the row and sentence for a body's heliacal rising or setting. The constructor sets the
 * column order, and BuildEvent follows it with the body block and then an angle and a sign for
 * each of three points. The sentence reuses the sign already written in the body block.
 */
#include "events/factories/HeliacalPhenomenonEventFactory.h"

#include <vector>

namespace orbalt {

HeliacalPhenomenonEventFactory::HeliacalPhenomenonEventFactory(orbalt::ReferencePlane plane) : BaseEventFactory(plane)
{
    AddBodyColumns("Body");
    AddPointColumns("Sun");
    AddPointColumns("Ascendant");
    AddPointColumns("Descendant");
    AddEventIntervalColumn();
}

Event HeliacalPhenomenonEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                                 orbalt::EventType eventType, const Body& body,
                                                 const BodyPosition& position, const BodyPosition& sunPosition,
                                                 double ascendant, double descendant) const
{
    std::vector<std::string> values;
    values.reserve(Metrics().size());
    AppendBodyValues(values, body, position);
    // The order of this list must match the Sun, Ascendant and Descendant columns; all three are
    // plain doubles, so a swap would compile and mislabel the cells.
    for (double point : {sunPosition.Longitude, ascendant, descendant}) {
        values.push_back(AngleText(point));
        values.push_back(PointSign(point));
    }

    std::string description = body.Name() + " " + values[2] + " heliacal " +
                              (eventType == orbalt::EventType::HeliacalRising ? "rising" : "setting") + ".";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
