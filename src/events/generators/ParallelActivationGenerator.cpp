/*
 * Tests one step of a pair of transiting bodies for a parallel. When their declinations met in it,
 * AddActivations times the crossing and sets it against the natal positions.
 */
#include "events/generators/ParallelActivationGenerator.h"

#include "events/generators/StepFunction.h"

namespace orbalt {

void ParallelActivationGenerator::ProcessIteration(double currentTime, double previousTime, const Body& firstBody,
                                                   const Body& secondBody, const BodyPosition& currentFirst,
                                                   const BodyPosition& currentSecond, const BodyPosition& previousFirst,
                                                   const BodyPosition& previousSecond,
                                                   const NatalPositions& natalPositions, double transitOrb,
                                                   const ParallelActivationEventFactory& eventFactory,
                                                   std::vector<Event>& events)
{
    if (StepFunction::ParallelAspectOccurred(previousFirst.Latitude, previousSecond.Latitude, currentFirst.Latitude,
                                             currentSecond.Latitude)) {
        // The test that found the crossing goes along, because the bisection repeats it on ever
        // shorter brackets. The previous positions supply the declinations at the left end; the
        // current ones serve the test above alone.
        AddActivations(previousTime, currentTime, EventType::ParallelActivation, &StepFunction::ParallelAspectOccurred,
                       firstBody, secondBody, previousFirst, previousSecond, natalPositions, transitOrb, eventFactory,
                       events);
    }
}

}  // namespace orbalt
