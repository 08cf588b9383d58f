#pragma once

#include "events/generators/TransitingMidpointParallelsGeneratorBase.h"

namespace orbalt {

// Transiting midpoint parallels and contraparallels. The parallel is tested first; in a step
// in which the pair crosses both, only the parallel's activations are reported.
class TransitingMidpointParallelsGenerator : public TransitingMidpointParallelsGeneratorBase {
public:
    using TransitingMidpointParallelsGeneratorBase::TransitingMidpointParallelsGeneratorBase;

protected:
    void ProcessIteration(double currentTime, double previousTime, const Body& firstBody, const Body& secondBody,
                          const BodyPosition& currentFirst, const BodyPosition& currentSecond,
                          const BodyPosition& previousFirst, const BodyPosition& previousSecond,
                          const NatalPositions& natalPositions,
                          const TransitingMidpointParallelEventFactory& eventFactory,
                          std::vector<Event>& events) override;
};

}  // namespace orbalt
