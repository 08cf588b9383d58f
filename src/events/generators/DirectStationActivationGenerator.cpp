/*
 * Looks for a direct station within one scan step and passes any it finds, with the natal
 * positions and the orb, to AddActivationEvents.
 */
#include "events/generators/DirectStationActivationGenerator.h"

namespace orbalt {

void DirectStationActivationGenerator::ProcessIteration(double t, double t0, const Body& body,
                                                        const BodyPosition& currentPosition,
                                                        const BodyPosition& previousPosition,
                                                        const NatalPositions& natalPositions, double transitOrb,
                                                        const StationActivationEventFactory& factory,
                                                        std::vector<Event>& events)
{
    // FindStation takes the earlier time and position first, the reverse of this method's own
    // parameters; the last two flags leave retrograde stations out.
    if (auto station = FindStation(t0, t, body, previousPosition, currentPosition, false, true))
        AddActivationEvents(*station, EventType::DirectStationActivation, body, natalPositions, transitOrb, factory,
                            events);
}

}  // namespace orbalt
