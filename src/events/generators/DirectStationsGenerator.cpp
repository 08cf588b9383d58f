/*
 * Looks for a direct station within one scan step and turns any it finds into an event through
 * AddStationEvent. An empty result from FindStation means the step adds nothing to the list.
 */
#include "events/generators/DirectStationsGenerator.h"

namespace orbalt {

void DirectStationsGenerator::ProcessIteration(double t, double t0, const Body& body,
                                               const BodyPosition& currentPosition,
                                               const BodyPosition& previousPosition,
                                               const MundaneStationEventFactory& factory,
                                               std::vector<Event>& events)
{
    if (auto station = FindStation(t0, t, body, previousPosition, currentPosition, false, true))
        AddStationEvent(*station, EventType::DirectStation, body, factory, events);
}

}  // namespace orbalt
