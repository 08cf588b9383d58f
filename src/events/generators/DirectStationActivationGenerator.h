#pragma once

#include "events/generators/StationActivationsGeneratorBase.h"

namespace orbalt {

// Direct stations on natal points only; a retrograde station is not even refined.
class DirectStationActivationGenerator : public StationActivationsGeneratorBase {
public:
    using StationActivationsGeneratorBase::StationActivationsGeneratorBase;

protected:
    void ProcessIteration(double t, double t0, const Body& body, const BodyPosition& currentPosition,
                          const BodyPosition& previousPosition, const NatalPositions& natalPositions, double transitOrb,
                          const StationActivationEventFactory& factory, std::vector<Event>& events) override;
};

}  // namespace orbalt
