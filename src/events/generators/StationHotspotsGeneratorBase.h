#pragma once

#include <stop_token>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "events/Event.h"
#include "events/generators/StationDetectionGeneratorBase.h"

namespace orbalt {

class StationHotspotEventFactory;

// Stations of bodies within an orb of the user's critical degrees ("hotspots"). The
// concrete classes choose which directions of station they report.
class StationHotspotsGeneratorBase : public StationDetectionGeneratorBase {
public:
    using StationDetectionGeneratorBase::StationDetectionGeneratorBase;

    TaskFuture<std::vector<Event>> GetAsync(std::vector<Body> bodies, std::vector<double> hotspotDegrees,
                                            double transitOrb, ProgressCallback progress, std::stop_token token);

protected:
    // Adds an event for each degree within the orb of the station (the orb itself
    // included) that the filter lets through, in list order.
    void AddHotspotEvents(const Station& station, EventType eventType, const Body& body,
                          const std::vector<double>& hotspotDegrees, double transitOrb,
                          const StationHotspotEventFactory& factory, std::vector<Event>& events);

private:
    void FindEvents(const std::vector<Body>& bodies, const std::vector<double>& hotspotDegrees, double transitOrb,
                    const ScanPiece& piece, std::vector<Event>& events);
};

}  // namespace orbalt
