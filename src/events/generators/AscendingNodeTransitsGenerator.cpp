/*
 * Checks one step of the walk for a northward crossing of the reference plane and passes a hit on
 * to be recorded as an ascending node transit.
 */
#include "events/generators/AscendingNodeTransitsGenerator.h"

#include "events/generators/StepFunction.h"

namespace orbalt {

void AscendingNodeTransitsGenerator::ProcessIteration(double current, double previous, const Body& body,
                                                  const BodyPosition& currentPosition,
                                                  const BodyPosition& previousPosition,
                                                  const NodalTransitEventFactory& factory, std::vector<Event>& events)
{
    // The earlier latitude goes first here, while AddTransit takes the current values first. A
    // step from -0.2° to 0.3° is an ascending crossing.
    if (StepFunction::AscendingNodeTransitOccurred(previousPosition.Latitude, currentPosition.Latitude))
        AddTransit(current, previous, body, currentPosition, previousPosition, EventType::AscendingNodeTransit, factory,
                   events);
}

}  // namespace orbalt
