/*
 * Turns an aspect from a transiting body to a natal body into a row and a sentence. Both are built
 * from the same positions and cycle angle.
 */
#include "events/factories/TransitingAspectEventFactory.h"

#include <vector>

namespace orbalt {

TransitingAspectEventFactory::TransitingAspectEventFactory(orbalt::ReferencePlane plane) : AspectEventFactoryBase(plane)
{
    // BuildEvent must append in this order, transiting body, aspect, natal body, or texts land
    // under the wrong headings.
    AddBodyColumns("Transiting Body");
    AddAspectColumns();
    AddBodyColumns("Natal Body");
    AddEventIntervalColumn();
}

Event TransitingAspectEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                               orbalt::EventType eventType, const Body& transitingBody,
                                               const BodyPosition& transitingPosition, double cycleAngle,
                                               const Body& natalBody, const BodyPosition& natalPosition) const
{
    std::vector<std::string> values;
    values.reserve(Metrics().size());
    AppendBodyValues(values, transitingBody, transitingPosition);
    AppendAspectValues(values, cycleAngle);
    AppendBodyValues(values, natalBody, natalPosition);

    // No space is added between the first body and AspectClause, so the clause has to bring its
    // own leading one; " to natal " supplies the space after it.
    std::string description = "Transiting " + BodyWithSign(transitingBody, transitingPosition) +
                              AspectClause(cycleAngle) + " to natal " + BodyWithSign(natalBody, natalPosition) + ".";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
