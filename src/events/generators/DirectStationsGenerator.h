#pragma once

#include "events/generators/MundaneStationsGeneratorBase.h"

namespace orbalt {

// Direct stations only; a retrograde station is not even refined.
class DirectStationsGenerator : public MundaneStationsGeneratorBase {
public:
    using MundaneStationsGeneratorBase::MundaneStationsGeneratorBase;

protected:
    void ProcessIteration(double t, double t0, const Body& body, const BodyPosition& currentPosition,
                          const BodyPosition& previousPosition, const MundaneStationEventFactory& factory,
                          std::vector<Event>& events) override;
};

}  // namespace orbalt
