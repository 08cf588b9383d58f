/*
 * Reports the moment a body's speed in longitude peaks or bottoms out, as one body row plus a
 * sentence that gives the speed.
 */
#include "events/factories/SpeedExtremumEventFactory.h"

#include <vector>

#include "base/NumberFormat.h"

namespace orbalt {

SpeedExtremumEventFactory::SpeedExtremumEventFactory(orbalt::ReferencePlane plane) : BaseEventFactory(plane)
{
    AddBodyColumns("Body");
    AddEventIntervalColumn();
}

Event SpeedExtremumEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                            orbalt::EventType eventType, const Body& body,
                                            const BodyPosition& position) const
{
    std::vector<std::string> values;
    values.reserve(Metrics().size());
    AppendBodyValues(values, body, position);

    // Every type other than SpeedMaximum is worded as a minimum; nothing is rejected here.
    bool maximum = eventType == orbalt::EventType::SpeedMaximum;
    // The speed is rounded to five decimals before the three-decimal pattern is applied: 0.985647
    // becomes 0.98565 and is shown as 0.986.
    std::string description = body.Name() + " " + values[2] + " reaches a " + (maximum ? "maximum" : "minimum") +
                              " angular speed of " + Number(Rounding::Round(position.LongitudeSpeed, 5), "0.000") +
                              "° per day.";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
