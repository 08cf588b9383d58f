/*
 * Records a transiting aspect together with the fixed degree it activates, as a row and a
 * sentence. The constructor's column order is the contract for BuildEvent, which appends in the
 * same sequence. The degree takes a two-column point block instead of a six-column body block,
 * having no name, latitude, distance or speed.
 */
#include "events/factories/AspectHotspotEventFactory.h"

#include <vector>

namespace orbalt {

AspectHotspotEventFactory::AspectHotspotEventFactory(orbalt::ReferencePlane plane) : AspectEventFactoryBase(plane)
{
    AddBodyColumns("Inner Body");
    AddAspectColumns();
    AddBodyColumns("Outer Body");
    AddPointColumns("Hotspot");
    AddEventIntervalColumn();
}

Event AspectHotspotEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                            orbalt::EventType eventType, const Body& innerBody,
                                            const BodyPosition& innerPosition, double cycleAngle, const Body& outerBody,
                                            const BodyPosition& outerPosition, double hotspotDegree) const
{
    // A hotspot is a fixed degree: its sign position carries no direction.
    std::string hotspotSign = PointSign(hotspotDegree);

    std::vector<std::string> values;
    // Room for 18 columns, of which 6 + 3 + 6 + 2 = 17 are filled here; Event Interval is the one
    // left over.
    values.reserve(Metrics().size());
    AppendBodyValues(values, innerBody, innerPosition);
    AppendAspectValues(values, cycleAngle);
    AppendBodyValues(values, outerBody, outerPosition);
    values.push_back(AngleText(hotspotDegree));
    // Copied, not moved, because the sentence below still needs the text.
    values.push_back(hotspotSign);

    std::string description = TransitingPairClause(innerBody, innerPosition, cycleAngle, outerBody, outerPosition) +
                              ", activating the critical degree at " + hotspotSign + ".";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
