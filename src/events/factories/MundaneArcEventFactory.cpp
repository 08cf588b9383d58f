/*
 * Reports that a body has travelled a whole multiple of an arc. The caller gives the arc and the
 * distance reached, and BuildEvent recovers the multiple by division. That factor goes into both
 * the row and the sentence.
 */
#include "events/factories/MundaneArcEventFactory.h"

#include <cstdint>
#include <vector>

#include "base/NumberFormat.h"
#include "events/MetricText.h"
#include "events/SentenceText.h"

namespace orbalt {

MundaneArcEventFactory::MundaneArcEventFactory(orbalt::ReferencePlane plane) : BaseEventFactory(plane)
{
    AddBodyColumns("Body");
    AddColumn("Arc", EventMetric::Arc);
    AddColumn("Factor", EventMetric::Measure);
    AddColumn("Arc Multiple", EventMetric::Arc);
    AddEventIntervalColumn();
}

Event MundaneArcEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                         orbalt::EventType eventType, const Body& body, const BodyPosition& position,
                                         double arc, double arcMultiple) const
{
    // The conversion saturates, so an arc of zero (an infinite or undefined factor) still
    // gives a whole number rather than undefined behaviour.
    std::int32_t factor = Rounding::ToInt32Saturating(Rounding::RoundToEven(arcMultiple / arc));

    std::vector<std::string> values;
    values.reserve(Metrics().size());
    AppendBodyValues(values, body, position);
    // The next three texts follow the Arc, Factor and Arc Multiple columns.
    values.push_back(ValueNumber(arc, "0.00000"));
    values.push_back(MetricText::Integer(factor));
    values.push_back(FiveDecimals(arcMultiple));

    // The sentence shows three decimals where the row keeps five.
    std::string description = BodyWithSign(body, position) + " reaches multiple " + SentenceText::Integer(factor) +
                              " of its " + Number(arc, "0.000") + "° mundane arc, at " +
                              Number(Rounding::Round(arcMultiple, 5), "0.000") + "°.";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
