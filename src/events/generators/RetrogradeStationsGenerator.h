#pragma once

#include "events/generators/MundaneStationsGeneratorBase.h"

namespace orbalt {

// Retrograde stations only; a direct station is not even refined.
class RetrogradeStationsGenerator : public MundaneStationsGeneratorBase {
public:
    using MundaneStationsGeneratorBase::MundaneStationsGeneratorBase;

protected:
    void ProcessIteration(double t, double t0, const Body& body, const BodyPosition& currentPosition,
                          const BodyPosition& previousPosition, const MundaneStationEventFactory& factory,
                          std::vector<Event>& events) override;
};

}  // namespace orbalt
