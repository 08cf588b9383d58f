/*
 * Describes a body crossing one of its nodes, as one body block and a sentence that borrows its
 * sign position.
 */
#include "events/factories/NodalTransitEventFactory.h"

#include <vector>

namespace orbalt {

NodalTransitEventFactory::NodalTransitEventFactory(orbalt::ReferencePlane plane) : BaseEventFactory(plane)
{
    AddBodyColumns("Body");
    AddEventIntervalColumn();
}

Event NodalTransitEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                           orbalt::EventType eventType, const Body& body,
                                           const BodyPosition& position) const
{
    std::vector<std::string> values;
    values.reserve(Metrics().size());
    AppendBodyValues(values, body, position);

    // The event type alone picks the node, and anything but AscendingNodeTransit gives "south".
    // The position's latitude is not consulted.
    const char* node = eventType == EventType::AscendingNodeTransit ? "north" : "south";
    // Index 2 is the sign position within the body block.
    std::string description = body.Name() + " " + values[2] + " crosses its " + node + " node.";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
