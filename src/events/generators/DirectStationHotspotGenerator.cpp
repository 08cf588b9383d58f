/*
 * Looks for a direct station within one scan step and passes any it finds, with the hotspot
 * degrees and the orb, to AddHotspotEvents.
 */
#include "events/generators/DirectStationHotspotGenerator.h"

namespace orbalt {

void DirectStationHotspotGenerator::ProcessIteration(double t, double t0, const Body& body,
                                                     const BodyPosition& currentPosition,
                                                     const BodyPosition& previousPosition,
                                                     const std::vector<double>& hotspotDegrees, double transitOrb,
                                                     const StationHotspotEventFactory& factory,
                                                     std::vector<Event>& events)
{
    // The earlier time and position go first here, although this method receives the current ones
    // first; swapping them would reverse the step.
    if (auto station = FindStation(t0, t, body, previousPosition, currentPosition, false, true))
        AddHotspotEvents(*station, EventType::DirectStationHotspot, body, hotspotDegrees, transitOrb, factory, events);
}

}  // namespace orbalt
