#pragma once

#include "events/generators/TransitingMidpointParallelsGeneratorBase.h"

namespace orbalt {

// Transiting midpoint contraparallels only.
class TransitingMidpointContraparallelGenerator : public TransitingMidpointParallelsGeneratorBase {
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
