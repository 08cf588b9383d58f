/*
 * Checks one step of a transiting pair for a parallel and, when there is one, solves its time and
 * leaves the natal bodies to AddActivations.
 */
#include "events/generators/TransitingMidpointParallelGenerator.h"

#include "events/generators/StepFunction.h"

namespace orbalt {

void TransitingMidpointParallelGenerator::ProcessIteration(
    double currentTime, double previousTime, const Body& firstBody, const Body& secondBody,
    const BodyPosition& currentFirst, const BodyPosition& currentSecond, const BodyPosition& previousFirst,
    const BodyPosition& previousSecond, const NatalPositions& natalPositions,
    const TransitingMidpointParallelEventFactory& eventFactory, std::vector<Event>& events)
{
    // Both bodies move, so the pair is compared at either end of the step: 10 against 11, then 12
    // against 11, is a crossing.
    if (StepFunction::ParallelAspectOccurred(previousFirst.Latitude, previousSecond.Latitude, currentFirst.Latitude,
                                             currentSecond.Latitude)) {
        double eventTime = ComputeEventTimeForParallel(previousTime, currentTime, firstBody.Nbr(), secondBody.Nbr(),
                                                       previousFirst.Latitude, previousSecond.Latitude, location_);
        // One crossing may add several events or none, depending on the natal bodies near the
        // midpoint.
        AddActivations(eventTime, EventType::TransitingMidpointParallel, firstBody, secondBody, natalPositions,
                       eventFactory, events);
    }
}

}  // namespace orbalt
