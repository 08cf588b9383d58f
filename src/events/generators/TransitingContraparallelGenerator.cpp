/*
 * Tests one step of a transiting and natal pair for a contraparallel and, on a hit, solves its
 * time and passes it to AddEvent.
 */
#include "events/generators/TransitingContraparallelGenerator.h"

#include "events/generators/StepFunction.h"

namespace orbalt {

void TransitingContraparallelGenerator::ProcessIteration(
    double currentTime, double previousTime, const Body& transitingBody, const Body& natalBody,
    const BodyPosition& currentTransiting, const BodyPosition& natalPosition, const BodyPosition& previousTransiting,
    const TransitingParallelEventFactory& eventFactory, std::vector<Event>& events)
{
    if (StepFunction::ContraParallelAspectOccurred(previousTransiting.Latitude, natalPosition.Latitude,
                                                   currentTransiting.Latitude, natalPosition.Latitude)) {
        // The natal side is fixed, so the event is where the transiting declination meets its
        // negative: a natal 12 gives a threshold of -12.
        double eventTime = ComputeThresholdTime(previousTime, currentTime, transitingBody, -natalPosition.Latitude,
                                                previousTransiting);
        AddEvent(eventTime, EventType::TransitingContraparallel, transitingBody, natalBody, natalPosition, eventFactory,
                 events);
    }
}

}  // namespace orbalt
