/*
 * Describes two transiting bodies in parallel or contraparallel whose midpoint activates a natal
 * body. BuildEvent derives the midpoint from the two transiting positions, then fills the row in
 * the constructor's column order and words the sentence from the same inputs.
 */
#include "events/factories/TransitingMidpointParallelEventFactory.h"

#include <vector>

namespace orbalt {

TransitingMidpointParallelEventFactory::TransitingMidpointParallelEventFactory(orbalt::ReferencePlane plane)
    : ParallelEventFactoryBase(plane)
{
    // Three body blocks share one shape, so a change of order here that BuildEvent does not follow
    // would show one body's data under another's heading.
    AddBodyColumns("Inner Body");
    AddBodyColumns("Outer Body");
    AddPointColumns("Midpoint");
    AddBodyColumns("Natal Body");
    AddEventIntervalColumn();
}

Event TransitingMidpointParallelEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                                         orbalt::EventType eventType, const Body& innerBody,
                                                         const BodyPosition& innerPosition, const Body& outerBody,
                                                         const BodyPosition& outerPosition, const Body& natalBody,
                                                         const BodyPosition& natalPosition) const
{
    // Computed once and used for both the row and the sentence, so the two cannot disagree. The
    // natal position plays no part in it.
    double midpoint = Midpoint(innerPosition, outerPosition);

    std::vector<std::string> values;
    values.reserve(Metrics().size());
    AppendBodyValues(values, innerBody, innerPosition);
    AppendBodyValues(values, outerBody, outerPosition);
    AppendMidpointValues(values, midpoint);
    AppendBodyValues(values, natalBody, natalPosition);

    // Only TransitingMidpointParallel gives "parallel"; any other type falls through to the second
    // word, with no error.
    const char* word = eventType == orbalt::EventType::TransitingMidpointParallel ? "parallel" : "contraparallel";
    std::string description = "Transiting " + BodyWithSign(innerBody, innerPosition) + " and " +
                              BodyWithSign(outerBody, outerPosition) + " form a " + word +
                              " aspect with their near midpoint at " + MidpointSign(midpoint) + " activating natal " +
                              BodyWithSign(natalBody, natalPosition) + ".";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
