/*
 * Handles one step of a station scan against the hotspot degrees: a station found between the two
 * samples is passed on with those degrees and the orb, and a step without one adds nothing to the
 * list.
 */
#include "events/generators/RetrogradeStationHotspotGenerator.h"

namespace orbalt {

void RetrogradeStationHotspotGenerator::ProcessIteration(double t, double t0, const Body& body,
                                                         const BodyPosition& currentPosition,
                                                         const BodyPosition& previousPosition,
                                                         const std::vector<double>& hotspotDegrees, double transitOrb,
                                                         const StationHotspotEventFactory& factory,
                                                         std::vector<Event>& events)
{
    // FindStation takes the earlier instant and position first, while this method receives the
    // later ones first.
    if (auto station = FindStation(t0, t, body, previousPosition, currentPosition, true, false))
        AddHotspotEvents(*station, EventType::RetrogradeStationHotspot, body, hotspotDegrees, transitOrb, factory,
                         events);
}

}  // namespace orbalt
