/*
 * Looks at one scan step for a station between its two samples and, if there is one, has
 * AddStationEvent record it; no orb or target points are involved.
 */
#include "events/generators/RetrogradeStationsGenerator.h"

namespace orbalt {

void RetrogradeStationsGenerator::ProcessIteration(double t, double t0, const Body& body,
                                                   const BodyPosition& currentPosition,
                                                   const BodyPosition& previousPosition,
                                                   const MundaneStationEventFactory& factory,
                                                   std::vector<Event>& events)
{
    // Earlier sample first, unlike the parameters above.
    if (auto station = FindStation(t0, t, body, previousPosition, currentPosition, true, false))
        AddStationEvent(*station, EventType::RetrogradeStation, body, factory, events);
}

}  // namespace orbalt
