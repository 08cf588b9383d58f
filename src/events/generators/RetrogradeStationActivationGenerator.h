#pragma once

#include "events/generators/StationActivationsGeneratorBase.h"

namespace orbalt {

// Retrograde stations on natal points only; a direct station is not even refined.
class RetrogradeStationActivationGenerator : public StationActivationsGeneratorBase {
public:
    using StationActivationsGeneratorBase::StationActivationsGeneratorBase;

protected:
    void ProcessIteration(double t, double t0, const Body& body, const BodyPosition& currentPosition,
                          const BodyPosition& previousPosition, const NatalPositions& natalPositions, double transitOrb,
                          const StationActivationEventFactory& factory, std::vector<Event>& events) override;
};

}  // namespace orbalt
