#pragma once

#include "events/generators/BalancedParallelsGeneratorBase.h"

namespace orbalt {

// Balanced parallels and contraparallels. The parallel is tested first; in a step in which a
// pair crosses both, the contraparallel is not examined, even when the parallel turns out
// unbalanced or filtered out.
class BalancedParallelsGenerator : public BalancedParallelsGeneratorBase {
public:
    using BalancedParallelsGeneratorBase::BalancedParallelsGeneratorBase;

protected:
    void ProcessIteration(double currentTime, double previousTime, const Body& firstBody, const Body& secondBody,
                          const BodyPosition& currentFirst, const BodyPosition& currentSecond,
                          const BodyPosition& previousFirst, const BodyPosition& previousSecond,
                          const BalancedParallelEventFactory& eventFactory, std::vector<Event>& events) override;
};

}  // namespace orbalt
