/*
 * Describes two transiting bodies in parallel or contra-parallel. The row holds both body blocks,
 * while the sentence names both bodies but quotes a single polar angle.
 */
#include "events/factories/MundaneParallelEventFactory.h"

#include <vector>

namespace orbalt {

MundaneParallelEventFactory::MundaneParallelEventFactory(orbalt::ReferencePlane plane) : ParallelEventFactoryBase(plane)
{
    AddBodyColumns("Inner Body");
    AddBodyColumns("Outer Body");
    AddEventIntervalColumn();
}

Event MundaneParallelEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                              orbalt::EventType eventType, const Body& innerBody,
                                              const BodyPosition& innerPosition, const Body& outerBody,
                                              const BodyPosition& outerPosition) const
{
    std::vector<std::string> values;
    values.reserve(Metrics().size());
    AppendBodyValues(values, innerBody, innerPosition);
    AppendBodyValues(values, outerBody, outerPosition);

    // Any type other than Parallel reads as "contra-parallel"; the positions themselves are not
    // compared.
    const char* word = eventType == orbalt::EventType::Parallel ? "parallel" : "contra-parallel";
    // The polar angle quoted is the outer body's. With the inner body at 12.345° and the outer at
    // -12.345°, the contra-parallel sentence shows -12.345°.
    std::string description = "Transiting " + BodyWithSign(innerBody, innerPosition) + " is " + word +
                              " to transiting " + BodyWithSign(outerBody, outerPosition) + " (" +
                              GetPolarAngleWord() + ": " + PolarValue(outerPosition) + "°).";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
