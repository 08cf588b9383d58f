/*
 * Turns one step of a station scan into events: when a station lies between the step's two
 * samples, it goes with the natal positions and the orb to AddActivationEvents, and otherwise the
 * list stays as it was.
 */
#include "events/generators/RetrogradeStationActivationGenerator.h"

namespace orbalt {

void RetrogradeStationActivationGenerator::ProcessIteration(double t, double t0, const Body& body,
                                                            const BodyPosition& currentPosition,
                                                            const BodyPosition& previousPosition,
                                                            const NatalPositions& natalPositions, double transitOrb,
                                                            const StationActivationEventFactory& factory,
                                                            std::vector<Event>& events)
{
    // The earlier sample goes first here, the reverse of this method's own parameters; swapped
    // arguments would still compile.
    if (auto station = FindStation(t0, t, body, previousPosition, currentPosition, true, false))
        AddActivationEvents(*station, EventType::RetrogradeStationActivation, body, natalPositions, transitOrb, factory,
                            events);
}

}  // namespace orbalt
