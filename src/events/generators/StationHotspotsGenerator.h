#pragma once

#include "events/generators/StationHotspotsGeneratorBase.h"

namespace orbalt {

// Stations of both directions on hotspot degrees: retrograde and direct.
class StationHotspotsGenerator : public StationHotspotsGeneratorBase {
public:
    using StationHotspotsGeneratorBase::StationHotspotsGeneratorBase;

protected:
    void ProcessIteration(double t, double t0, const Body& body, const BodyPosition& currentPosition,
                          const BodyPosition& previousPosition, const std::vector<double>& hotspotDegrees,
                          double transitOrb, const StationHotspotEventFactory& factory,
                          std::vector<Event>& events) override;
};

}  // namespace orbalt
