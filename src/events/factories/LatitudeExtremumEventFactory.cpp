/*
 * Builds the row and sentence for a body at its highest or lowest latitude or declination. The row
 * holds just the body block, with a column for the interval, so the kind of extreme shows in the
 * event type and the sentence.
 */
#include "events/factories/LatitudeExtremumEventFactory.h"

#include <vector>

#include "base/NumberFormat.h"

namespace orbalt {

LatitudeExtremumEventFactory::LatitudeExtremumEventFactory(orbalt::ReferencePlane plane) : BaseEventFactory(plane)
{
    AddBodyColumns("Body");
    AddEventIntervalColumn();
}

Event LatitudeExtremumEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                               orbalt::EventType eventType, const Body& body,
                                               const BodyPosition& position) const
{
    std::vector<std::string> values;
    values.reserve(Metrics().size());
    AppendBodyValues(values, body, position);

    bool maximum =
        eventType == orbalt::EventType::LatitudeMaximum || eventType == orbalt::EventType::DeclinationMaximum;
    // The word for the angle comes from the base class, not from eventType, so the caller has to
    // pair the two. The value is rounded to five decimals before the pattern cuts it to three:
    // 5.123456 becomes 5.12346, then 5.123.
    std::string description = body.Name() + " reaches a " + (maximum ? "maximum" : "minimum") + " " +
                              GetPolarAngleWord() + " of " +
                              Number(Rounding::Round(position.Latitude, 5), "0.000") + "° at " + values[2] + ".";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
