/*
 * Describes a body standing still before it changes direction, as one body block and a short
 * sentence.
 */
#include "events/factories/MundaneStationEventFactory.h"

#include <vector>

namespace orbalt {

MundaneStationEventFactory::MundaneStationEventFactory(orbalt::ReferencePlane plane) : BaseEventFactory(plane)
{
    AddBodyColumns("Body");
    AddEventIntervalColumn();
}

Event MundaneStationEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                             orbalt::EventType eventType, const Body& body,
                                             const BodyPosition& position) const
{
    std::vector<std::string> values;
    values.reserve(Metrics().size());
    // At a station the speed is about zero, so its sign position shows no direction.
    values.push_back(body.Name());
    // With the name pushed above, these texts must fill the same columns as a full body block,
    // which leaves the sign position at index 2 for the sentence.
    AppendPositionValuesNoDirection(values, position);

    // Any type other than DirectStation reads as "retrograde".
    const char* direction = eventType == EventType::DirectStation ? "direct" : "retrograde";
    std::string description = "Transiting " + body.Name() + " " + values[2] + " stations " + direction + ".";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
