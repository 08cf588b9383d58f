#pragma once

#include "events/generators/StationActivationsGeneratorBase.h"

namespace orbalt {

// Stations of both directions on natal points: retrograde and direct.
class StationActivationsGenerator : public StationActivationsGeneratorBase {
public:
    using StationActivationsGeneratorBase::StationActivationsGeneratorBase;

protected:
    void ProcessIteration(double t, double t0, const Body& body, const BodyPosition& currentPosition,
                          const BodyPosition& previousPosition, const NatalPositions& natalPositions, double transitOrb,
                          const StationActivationEventFactory& factory, std::vector<Event>& events) override;
};

}  // namespace orbalt
