#pragma once

#include "events/generators/StationHotspotsGeneratorBase.h"

namespace orbalt {

// Direct stations on hotspot degrees only; a retrograde station is not even refined.
class DirectStationHotspotGenerator : public StationHotspotsGeneratorBase {
public:
    using StationHotspotsGeneratorBase::StationHotspotsGeneratorBase;

protected:
    void ProcessIteration(double t, double t0, const Body& body, const BodyPosition& currentPosition,
                          const BodyPosition& previousPosition, const std::vector<double>& hotspotDegrees,
                          double transitOrb, const StationHotspotEventFactory& factory,
                          std::vector<Event>& events) override;
};

}  // namespace orbalt
