#pragma once

#include "events/generators/StationHotspotsGeneratorBase.h"

namespace orbalt {

// Retrograde stations on hotspot degrees only; a direct station is not even refined.
class RetrogradeStationHotspotGenerator : public StationHotspotsGeneratorBase {
public:
    using StationHotspotsGeneratorBase::StationHotspotsGeneratorBase;

protected:
    void ProcessIteration(double t, double t0, const Body& body, const BodyPosition& currentPosition,
                          const BodyPosition& previousPosition, const std::vector<double>& hotspotDegrees,
                          double transitOrb, const StationHotspotEventFactory& factory,
                          std::vector<Event>& events) override;
};

}  // namespace orbalt
