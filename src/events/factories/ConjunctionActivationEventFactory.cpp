/*
 * Builds the row and the sentence for two transiting bodies in conjunction that together aspect a
 * natal body. The constructor lays out the columns once, and BuildEvent fills them in the same
 * order for one event. The cycle angle is taken as given and feeds both the aspect cells and the
 * sentence's aspect clause, so the two describe the same aspect.
 */
#include "events/factories/ConjunctionActivationEventFactory.h"

#include <vector>

namespace orbalt {

// Column order is a contract with BuildEvent, which pushes its values by position: inner body,
// outer body, aspect, natal body. A column added or moved here needs the same change there, or
// later values land under the wrong headings.
ConjunctionActivationEventFactory::ConjunctionActivationEventFactory(orbalt::ReferencePlane plane)
    : AspectEventFactoryBase(plane)
{
    // The aspect is the conjunction's to the natal body, so it follows both transiting bodies.
    AddBodyColumns("Inner Body");
    AddBodyColumns("Outer Body");
    AddAspectColumns();
    AddBodyColumns("Natal Body");
    AddEventIntervalColumn();
}

Event ConjunctionActivationEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                                    orbalt::EventType eventType, const Body& innerBody,
                                                    const BodyPosition& innerPosition, const Body& outerBody,
                                                    const BodyPosition& outerPosition, double cycleAngle,
                                                    const Body& natalBody, const BodyPosition& natalPosition) const
{
    std::vector<std::string> values;
    // Metrics() also covers the interval column, for which no value is pushed here, so the reserve
    // leaves room for it.
    values.reserve(Metrics().size());
    AppendBodyValues(values, innerBody, innerPosition);
    AppendBodyValues(values, outerBody, outerPosition);
    AppendAspectValues(values, cycleAngle);
    AppendBodyValues(values, natalBody, natalPosition);

    std::string description = "The conjunction of transiting " + BodyWithSign(innerBody, innerPosition) + " and " +
                              BodyWithSign(outerBody, outerPosition) + AspectClause(cycleAngle) + " to natal " +
                              BodyWithSign(natalBody, natalPosition) + ".";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
