/*
 * Writes an aspect between two transiting bodies as a row and a one-clause sentence. The row runs
 * inner body, aspect, outer body, matching the constructor, and both outputs start from the same
 * cycle angle.
 */
#include "events/factories/MundaneAspectEventFactory.h"

#include <vector>

namespace orbalt {

MundaneAspectEventFactory::MundaneAspectEventFactory(orbalt::ReferencePlane plane) : AspectEventFactoryBase(plane)
{
    AddBodyColumns("Inner Body");
    AddAspectColumns();
    AddBodyColumns("Outer Body");
    AddEventIntervalColumn();
}

Event MundaneAspectEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                            orbalt::EventType eventType, const Body& innerBody,
                                            const BodyPosition& innerPosition, double cycleAngle, const Body& outerBody,
                                            const BodyPosition& outerPosition) const
{
    std::vector<std::string> values;
    values.reserve(Metrics().size());
    AppendBodyValues(values, innerBody, innerPosition);
    // The angle is used as the caller passed it, not derived here from the two positions.
    AppendAspectValues(values, cycleAngle);
    AppendBodyValues(values, outerBody, outerPosition);

    // The inherited clause gets its full stop here.
    std::string description =
        TransitingPairClause(innerBody, innerPosition, cycleAngle, outerBody, outerPosition) + ".";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
