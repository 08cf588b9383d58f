#pragma once

#include "events/generators/BalancedParallelsGeneratorBase.h"

namespace orbalt {

// Balanced parallels only.
class BalancedParallelGenerator : public BalancedParallelsGeneratorBase {
public:
    using BalancedParallelsGeneratorBase::BalancedParallelsGeneratorBase;

protected:
    void ProcessIteration(double currentTime, double previousTime, const Body& firstBody, const Body& secondBody,
                          const BodyPosition& currentFirst, const BodyPosition& currentSecond,
                          const BodyPosition& previousFirst, const BodyPosition& previousSecond,
                          const BalancedParallelEventFactory& eventFactory, std::vector<Event>& events) override;
};

}  // namespace orbalt
