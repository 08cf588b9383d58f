/*
 * Tests one sampling step of one body pair for a parallel. The latitudes at the two samples decide
 * whether one occurred, the step is then refined to an instant, and that instant goes on to the
 * balance check. Nothing is kept between calls, so the caller supplies both samples.
 */
#include "events/generators/BalancedParallelGenerator.h"

#include "events/generators/StepFunction.h"

namespace orbalt {

void BalancedParallelGenerator::ProcessIteration(double currentTime, double previousTime, const Body& firstBody,
                                                 const Body& secondBody, const BodyPosition& currentFirst,
                                                 const BodyPosition& currentSecond, const BodyPosition& previousFirst,
                                                 const BodyPosition& previousSecond,
                                                 const BalancedParallelEventFactory& eventFactory,
                                                 std::vector<Event>& events)
{
    if (StepFunction::ParallelAspectOccurred(previousFirst.Latitude, previousSecond.Latitude, currentFirst.Latitude,
                                             currentSecond.Latitude)) {
        double eventTime = ComputeEventTimeForParallel(previousTime, currentTime, firstBody.Nbr(), secondBody.Nbr(),
                                                       previousFirst.Latitude, previousSecond.Latitude, location_);
        // Balance is judged at the refined instant, not at a sample, because the longitudes move
        // on within the step.
        AddEventIfBalanced(eventTime, EventType::BalancedParallel, firstBody, secondBody, eventFactory, events);
    }
}

}  // namespace orbalt
