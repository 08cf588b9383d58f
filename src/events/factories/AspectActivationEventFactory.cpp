/*
 * Turns two transiting bodies, the aspect between them and a natal body into one Event that
 * carries a row of values and a sentence. The constructor lays down the column list once, and
 * BuildEvent appends its values in that same order, since nothing but position ties a value to its
 * header. A block moved in one of the two must be moved in the other.
 */
#include "events/factories/AspectActivationEventFactory.h"

#include <vector>

namespace orbalt {

AspectActivationEventFactory::AspectActivationEventFactory(orbalt::ReferencePlane plane) : AspectEventFactoryBase(plane)
{
    AddBodyColumns("Inner Body");
    AddAspectColumns();
    AddBodyColumns("Outer Body");
    AddBodyColumns("Natal Body");
    AddEventIntervalColumn();
}

Event AspectActivationEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                               orbalt::EventType eventType, const Body& innerBody,
                                               const BodyPosition& innerPosition, double cycleAngle,
                                               const Body& outerBody, const BodyPosition& outerPosition,
                                               const Body& natalBody, const BodyPosition& natalPosition) const
{
    std::vector<std::string> values;
    // The count takes in the closing Event Interval column, which gets no value here: 6 + 3 + 6 +
    // 6 = 21 values against 22 columns.
    values.reserve(Metrics().size());
    AppendBodyValues(values, innerBody, innerPosition);
    AppendAspectValues(values, cycleAngle);
    AppendBodyValues(values, outerBody, outerPosition);
    AppendBodyValues(values, natalBody, natalPosition);

    // This sentence has always ended with the natal sign position, without a period.
    std::string description = TransitingPairClause(innerBody, innerPosition, cycleAngle, outerBody, outerPosition) +
                              ", activating natal " + BodyWithSign(natalBody, natalPosition);
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
