#pragma once

#include "events/generators/MidpointParallelsGeneratorBase.h"

namespace orbalt {

// Midpoint parallels and contraparallels. The parallel is tested first; in a step in which
// the pair crosses both, the contraparallel is not examined, even when the third body turns
// out off the midpoint or the filter rejects the parallel.
class MidpointParallelsGenerator : public MidpointParallelsGeneratorBase {
public:
    using MidpointParallelsGeneratorBase::MidpointParallelsGeneratorBase;

protected:
    void ProcessIteration(double currentTime, double previousTime, const Body& firstBody, const Body& secondBody,
                          const Body& thirdBody, const BodyPosition& currentFirst, const BodyPosition& currentSecond,
                          const BodyPosition& currentThird, const BodyPosition& previousFirst,
                          const BodyPosition& previousSecond, const BodyPosition& previousThird,
                          const MidpointParallelEventFactory& eventFactory, std::vector<Event>& events) override;
};

}  // namespace orbalt
