/*
 * Tests one step of one body for a node crossing by comparing its latitudes at both ends, and
 * leaves timing, filter and storage to AddTransit.
 */
#include "events/generators/NodalTransitsGenerator.h"

#include "events/generators/StepFunction.h"

namespace orbalt {

void NodalTransitsGenerator::ProcessIteration(double current, double previous, const Body& body,
                                              const BodyPosition& currentPosition,
                                              const BodyPosition& previousPosition,
                                              const NodalTransitEventFactory& factory, std::vector<Event>& events)
{
    // The else makes the tests exclusive, so a step adds at most one transit for the body, with
    // the ascending node taking precedence.
    if (StepFunction::AscendingNodeTransitOccurred(previousPosition.Latitude, currentPosition.Latitude))
        AddTransit(current, previous, body, currentPosition, previousPosition, EventType::AscendingNodeTransit,
                   factory, events);
    else if (StepFunction::DescendingNodeTransitOccurred(previousPosition.Latitude, currentPosition.Latitude))
        AddTransit(current, previous, body, currentPosition, previousPosition, EventType::DescendingNodeTransit,
                   factory, events);
}

}  // namespace orbalt
