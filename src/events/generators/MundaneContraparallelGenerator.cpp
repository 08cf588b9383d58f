/*
 * Tests one step of one body pair for a contraparallel, computes its time within the step and
 * passes it to AddEvent, which applies the filter and stores the event.
 */
#include "events/generators/MundaneContraparallelGenerator.h"

#include "events/generators/StepFunction.h"

namespace orbalt {

void MundaneContraparallelGenerator::ProcessIteration(
    double currentTime, double previousTime, const Body& firstBody, const Body& secondBody,
    const BodyPosition& currentFirst, const BodyPosition& currentSecond, const BodyPosition& previousFirst,
    const BodyPosition& previousSecond, const MundaneParallelEventFactory& eventFactory, std::vector<Event>& events)
{
    if (StepFunction::ContraParallelAspectOccurred(previousFirst.Latitude, previousSecond.Latitude,
                                                   currentFirst.Latitude, currentSecond.Latitude)) {
        // The search runs from previousTime to currentTime, so the latitudes passed with it are
        // those at the start of the step, not the current ones.
        double eventTime =
            ComputeEventTimeForContraparallel(previousTime, currentTime, firstBody.Nbr(), secondBody.Nbr(),
                                              previousFirst.Latitude, previousSecond.Latitude, location_);
        AddEvent(eventTime, EventType::Contraparallel, firstBody, secondBody, eventFactory, events);
    }
}

}  // namespace orbalt
