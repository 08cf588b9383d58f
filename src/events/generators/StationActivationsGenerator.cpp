/*
 * Checks one body over a single step for a station of either direction and passes what it finds to
 * AddActivationEvents, which does the orb and filter tests.
 */
#include "events/generators/StationActivationsGenerator.h"

namespace orbalt {

void StationActivationsGenerator::ProcessIteration(double t, double t0, const Body& body,
                                                   const BodyPosition& currentPosition,
                                                   const BodyPosition& previousPosition,
                                                   const NatalPositions& natalPositions, double transitOrb,
                                                   const StationActivationEventFactory& factory,
                                                   std::vector<Event>& events)
{
    // FindStation takes the earlier sample first, while this method receives the current one
    // first. Exchanging the two positions would turn a retrograde station into a direct one.
    if (auto station = FindStation(t0, t, body, previousPosition, currentPosition, true, true))
        AddActivationEvents(*station,
                            station->Direction == StationDirection::Retrograde ? EventType::RetrogradeStationActivation
                                                                               : EventType::DirectStationActivation,
                            body, natalPositions, transitOrb, factory, events);
}

}  // namespace orbalt
