/*
 * Describes a transiting pair in parallel or contra-parallel that touches a natal body. Three body
 * blocks make up the row, in the constructor's order. The sentence quotes polar angles for the
 * outer and natal bodies.
 */
#include "events/factories/ParallelActivationEventFactory.h"

#include <vector>

namespace orbalt {

ParallelActivationEventFactory::ParallelActivationEventFactory(orbalt::ReferencePlane plane)
    : ParallelEventFactoryBase(plane)
{
    AddBodyColumns("Inner Body");
    AddBodyColumns("Outer Body");
    AddBodyColumns("Natal Body");
    AddEventIntervalColumn();
}

Event ParallelActivationEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                                 orbalt::EventType eventType, const Body& innerBody,
                                                 const BodyPosition& innerPosition, const Body& outerBody,
                                                 const BodyPosition& outerPosition, const Body& natalBody,
                                                 const BodyPosition& natalPosition) const
{
    std::vector<std::string> values;
    values.reserve(Metrics().size());
    AppendBodyValues(values, innerBody, innerPosition);
    AppendBodyValues(values, outerBody, outerPosition);
    AppendBodyValues(values, natalBody, natalPosition);

    // Fetched once because the sentence uses it twice.
    const std::string polarWord = GetPolarAngleWord();
    // The word covers the transiting pair only, and any type but ParallelActivation gives
    // "contra-parallel". It does not say how the natal body relates to them.
    const char* word = eventType == orbalt::EventType::ParallelActivation ? "parallel" : "contra-parallel";
    // The inner body's polar angle is left out of the brackets, so it must be read from its row
    // block.
    std::string description =
        "Transiting " + BodyWithSign(innerBody, innerPosition) + " and " + BodyWithSign(outerBody, outerPosition) +
        " (" + polarWord + ": " + PolarValue(outerPosition) + "°) form a " + word + " aspect that activates natal " +
        BodyWithSign(natalBody, natalPosition) + " (" + polarWord + ": " + PolarValue(natalPosition) + "°).";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
