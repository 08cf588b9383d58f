/*
 * Describes a transiting body that is parallel or contra-parallel to a natal body. The row holds
 * both body blocks, transiting first, and the sentence adds the polar angle under the name the
 * base class gives it.
 */
#include "events/factories/TransitingParallelEventFactory.h"

#include <vector>

namespace orbalt {

TransitingParallelEventFactory::TransitingParallelEventFactory(orbalt::ReferencePlane plane)
    : ParallelEventFactoryBase(plane)
{
    AddBodyColumns("Transiting Body");
    AddBodyColumns("Natal Body");
    AddEventIntervalColumn();
}

Event TransitingParallelEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                                 orbalt::EventType eventType, const Body& transitingBody,
                                                 const BodyPosition& transitingPosition, const Body& natalBody,
                                                 const BodyPosition& natalPosition) const
{
    std::vector<std::string> values;
    values.reserve(Metrics().size());
    AppendBodyValues(values, transitingBody, transitingPosition);
    AppendBodyValues(values, natalBody, natalPosition);

    // Any type other than TransitingParallel is worded as contra-parallel.
    const char* word = eventType == orbalt::EventType::TransitingParallel ? "parallel" : "contra-parallel";
    // The angle in brackets is the natal body's. In a contra-parallel the transiting body stands
    // on the other side: with the natal body at 12.5°, it is near -12.5°.
    std::string description = "Transiting " + BodyWithSign(transitingBody, transitingPosition) + " is " + word +
                              " to natal " + BodyWithSign(natalBody, natalPosition) + " (" + GetPolarAngleWord() +
                              ": " + PolarValue(natalPosition) + "°).";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
