#pragma once

#include "events/generators/MundaneParallelsGeneratorBase.h"

namespace orbalt {

// Parallels and contraparallels. The parallel is tested first; in a step in which a pair
// crosses both, only the parallel is reported.
class MundaneParallelsGenerator : public MundaneParallelsGeneratorBase {
public:
    using MundaneParallelsGeneratorBase::MundaneParallelsGeneratorBase;

protected:
    void ProcessIteration(double currentTime, double previousTime, const Body& firstBody, const Body& secondBody,
                          const BodyPosition& currentFirst, const BodyPosition& currentSecond,
                          const BodyPosition& previousFirst, const BodyPosition& previousSecond,
                          const MundaneParallelEventFactory& eventFactory, std::vector<Event>& events) override;
};

}  // namespace orbalt
