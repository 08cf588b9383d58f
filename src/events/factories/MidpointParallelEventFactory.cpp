/*
 * Reports a pair of bodies whose near midpoint is met by a third. One midpoint is computed from
 * the inner and outer positions and then used for both the row and the sentence, so the two agree.
 * Three body blocks come first, then the midpoint, in the order the constructor declared them.
 */
#include "events/factories/MidpointParallelEventFactory.h"

#include <vector>

namespace orbalt {

MidpointParallelEventFactory::MidpointParallelEventFactory(orbalt::ReferencePlane plane)
    : ParallelEventFactoryBase(plane)
{
    AddBodyColumns("Inner Body");
    AddBodyColumns("Outer Body");
    AddBodyColumns("Transiting Body");
    AddPointColumns("Midpoint");
    AddEventIntervalColumn();
}

Event MidpointParallelEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                               orbalt::EventType eventType, const Body& innerBody,
                                               const BodyPosition& innerPosition, const Body& outerBody,
                                               const BodyPosition& outerPosition, const Body& transitingBody,
                                               const BodyPosition& transitingPosition) const
{
    // The third body plays no part here: its position is written out but not compared with the
    // midpoint.
    double midpoint = Midpoint(innerPosition, outerPosition);

    std::vector<std::string> values;
    values.reserve(Metrics().size());
    AppendBodyValues(values, innerBody, innerPosition);
    AppendBodyValues(values, outerBody, outerPosition);
    AppendBodyValues(values, transitingBody, transitingPosition);
    // Fills the two "Midpoint" columns, degree and sign position.
    AppendMidpointValues(values, midpoint);

    // Any type other than MidpointParallel gives "contraparallel", so the caller must pass a
    // matching type.
    const char* word = eventType == orbalt::EventType::MidpointParallel ? "parallel" : "contraparallel";
    std::string description = "Transiting " + BodyWithSign(innerBody, innerPosition) + " and " +
                              BodyWithSign(outerBody, outerPosition) + " form a " + word + " aspect while transiting " +
                              BodyWithSign(transitingBody, transitingPosition) +
                              " is conjunct their near midpoint at " + MidpointSign(midpoint) + ".";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
