/*
 * Looks for a contraparallel of the first two bodies within one scan step, refines its instant and
 * leaves the midpoint test to AddEventIfOnMidpoint.
 */
#include "events/generators/MidpointContraparallelGenerator.h"

#include "events/generators/StepFunction.h"

namespace orbalt {

void MidpointContraparallelGenerator::ProcessIteration(
    double currentTime, double previousTime, const Body& firstBody, const Body& secondBody, const Body& thirdBody,
    const BodyPosition& currentFirst, const BodyPosition& currentSecond, const BodyPosition&,
    const BodyPosition& previousFirst, const BodyPosition& previousSecond, const BodyPosition&,
    const MidpointParallelEventFactory& eventFactory, std::vector<Event>& events)
{
    // A contraparallel is where the two values add up to 0. With 10.0 and -10.2 before and 10.1
    // and -10.0 now, the sum goes from -0.2 to 0.1, so it passed 0 within the step.
    if (StepFunction::ContraParallelAspectOccurred(previousFirst.Latitude, previousSecond.Latitude,
                                                   currentFirst.Latitude, currentSecond.Latitude)) {
        double eventTime =
            ComputeEventTimeForContraparallel(previousTime, currentTime, firstBody.Nbr(), secondBody.Nbr(),
                                              previousFirst.Latitude, previousSecond.Latitude, location_);
        AddEventIfOnMidpoint(eventTime, EventType::MidpointContraparallel, firstBody, secondBody, thirdBody,
                             eventFactory, events);
    }
}

}  // namespace orbalt
