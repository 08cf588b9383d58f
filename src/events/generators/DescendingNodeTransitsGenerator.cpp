/*
 * Compares a body's latitude at both ends of one scan step and, when StepFunction finds a
 * descending node between them, hands the step to AddTransit together with the event list. A step
 * without such a crossing leaves the list as it was.
 */
#include "events/generators/DescendingNodeTransitsGenerator.h"

#include "events/generators/StepFunction.h"

namespace orbalt {

void DescendingNodeTransitsGenerator::ProcessIteration(double current, double previous, const Body& body,
                                                  const BodyPosition& currentPosition,
                                                  const BodyPosition& previousPosition,
                                                  const NodalTransitEventFactory& factory, std::vector<Event>& events)
{
    if (StepFunction::DescendingNodeTransitOccurred(previousPosition.Latitude, currentPosition.Latitude))
        AddTransit(current, previous, body, currentPosition, previousPosition, EventType::DescendingNodeTransit,
                   factory, events);
}

}  // namespace orbalt
