#pragma once

#include "events/generators/MidpointParallelsGeneratorBase.h"

namespace orbalt {

// Midpoint contraparallels only.
class MidpointContraparallelGenerator : public MidpointParallelsGeneratorBase {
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
