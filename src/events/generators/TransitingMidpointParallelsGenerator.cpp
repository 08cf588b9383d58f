/*
 * Checks one step of a transiting pair for a parallel and then for a contraparallel, reporting one
 * kind at most; the time is solved from the step's ends, and AddActivations matches it to the
 * natal bodies.
 */
#include "events/generators/TransitingMidpointParallelsGenerator.h"

#include "events/generators/StepFunction.h"

namespace orbalt {

void TransitingMidpointParallelsGenerator::ProcessIteration(
    double currentTime, double previousTime, const Body& firstBody, const Body& secondBody,
    const BodyPosition& currentFirst, const BodyPosition& currentSecond, const BodyPosition& previousFirst,
    const BodyPosition& previousSecond, const NatalPositions& natalPositions,
    const TransitingMidpointParallelEventFactory& eventFactory, std::vector<Event>& events)
{
    if (StepFunction::ParallelAspectOccurred(previousFirst.Latitude, previousSecond.Latitude, currentFirst.Latitude,
                                             currentSecond.Latitude)) {
        double eventTime = ComputeEventTimeForParallel(previousTime, currentTime, firstBody.Nbr(), secondBody.Nbr(),
                                                       previousFirst.Latitude, previousSecond.Latitude, location_);
        AddActivations(eventTime, EventType::TransitingMidpointParallel, firstBody, secondBody, natalPositions,
                       eventFactory, events);
        // Keeps the step to one kind. With the second body still at 0.2 and the first going from
        // -1 to 1, the first passes both -0.2 and 0.2, and only the parallel is reported.
        return;
    }
    // Here the two declinations must sum to zero instead of being equal, hence a separate test and
    // a separate solver.
    if (StepFunction::ContraParallelAspectOccurred(previousFirst.Latitude, previousSecond.Latitude,
                                                   currentFirst.Latitude, currentSecond.Latitude)) {
        double eventTime =
            ComputeEventTimeForContraparallel(previousTime, currentTime, firstBody.Nbr(), secondBody.Nbr(),
                                              previousFirst.Latitude, previousSecond.Latitude, location_);
        AddActivations(eventTime, EventType::TransitingMidpointContraparallel, firstBody, secondBody, natalPositions,
                       eventFactory, events);
    }
}

}  // namespace orbalt
