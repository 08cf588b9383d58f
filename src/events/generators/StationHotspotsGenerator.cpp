/*
 * Checks one body over a single step for a station of either direction and hands a found one to
 * AddHotspotEvents, which compares it with the hotspot degrees.
 */
#include "events/generators/StationHotspotsGenerator.h"

namespace orbalt {

void StationHotspotsGenerator::ProcessIteration(double t, double t0, const Body& body,
                                                const BodyPosition& currentPosition,
                                                const BodyPosition& previousPosition,
                                                const std::vector<double>& hotspotDegrees, double transitOrb,
                                                const StationHotspotEventFactory& factory, std::vector<Event>& events)
{
    // The sample at t0 must come first, as the direction is read from the order of the speeds. The
    // two flags ask for both directions.
    if (auto station = FindStation(t0, t, body, previousPosition, currentPosition, true, true))
        AddHotspotEvents(*station,
                         station->Direction == StationDirection::Retrograde ? EventType::RetrogradeStationHotspot
                                                                            : EventType::DirectStationHotspot,
                         body, hotspotDegrees, transitOrb, factory, events);
}

}  // namespace orbalt
