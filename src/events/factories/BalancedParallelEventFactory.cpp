/*
 * Builds the events of two transiting bodies in balanced parallel or contra-parallel. One
 * separation is computed up front and feeds both the row and the sentence, so the two cannot
 * disagree beyond their number of decimals. The row follows the constructor's order: inner body,
 * separation, outer body.
 */
#include "events/factories/BalancedParallelEventFactory.h"

#include <vector>

#include "ephemeris/Format.h"
#include "ephemeris/ZodiacMath.h"

namespace orbalt {

BalancedParallelEventFactory::BalancedParallelEventFactory(orbalt::ReferencePlane plane)
    : ParallelEventFactoryBase(plane)
{
    AddBodyColumns("Inner Body");
    AddColumn("Separation", EventMetric::Separation);
    AddBodyColumns("Outer Body");
    AddEventIntervalColumn();
}

Event BalancedParallelEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                               orbalt::EventType eventType, const Body& innerBody,
                                               const BodyPosition& innerPosition, const Body& outerBody,
                                               const BodyPosition& outerPosition) const
{
    // Taken between the written longitudes, so the separation agrees with the two columns.
    double separation =
        ZodiacMath::Separation(Format::Longitude(innerPosition.Longitude), Format::Longitude(outerPosition.Longitude));

    std::vector<std::string> values;
    values.reserve(Metrics().size());
    AppendBodyValues(values, innerBody, innerPosition);
    // Five decimals in the row, three in the sentence below: 12.34567 is stored as "12.34567" here
    // and reads 12.346 there.
    values.push_back(ValueNumber(separation, "0.00000"));
    AppendBodyValues(values, outerBody, outerPosition);

    // Any type other than BalancedParallel is worded as a contra-parallel, so callers must pass
    // one of the two.
    const char* word =
        eventType == orbalt::EventType::BalancedParallel ? "balanced parallel" : "balanced contra-parallel";
    // Only the outer body's polar angle is quoted; the inner body's is found in the row alone.
    std::string description = "Transiting " + BodyWithSign(innerBody, innerPosition) + " forms a " + word +
                              " with transiting " + BodyWithSign(outerBody, outerPosition) +
                              " (separation: " + Number(separation, "0.000") + "°, " + GetPolarAngleWord() + ": " +
                              PolarValue(outerPosition) + "°).";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
