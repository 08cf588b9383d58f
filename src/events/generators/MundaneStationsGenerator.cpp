/*
 * Looks for a station of one body within one step and adds it as a retrograde or direct station
 * event, according to its direction.
 */
#include "events/generators/MundaneStationsGenerator.h"

namespace orbalt {

void MundaneStationsGenerator::ProcessIteration(double t, double t0, const Body& body,
                                                const BodyPosition& currentPosition,
                                                const BodyPosition& previousPosition,
                                                const MundaneStationEventFactory& factory,
                                                std::vector<Event>& events)
{
    // The later time and position come first in this method's parameters but last in
    // FindStation's, hence the swapped order.
    if (auto station = FindStation(t0, t, body, previousPosition, currentPosition, true, true))
        AddStationEvent(*station,
                        station->Direction == StationDirection::Retrograde ? EventType::RetrogradeStation
                                                                           : EventType::DirectStation,
                        body, factory, events);
}

}  // namespace orbalt
