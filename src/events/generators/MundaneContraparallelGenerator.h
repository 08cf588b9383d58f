#pragma once

#include "events/generators/MundaneParallelsGeneratorBase.h"

namespace orbalt {

// Contraparallels only: the sum of the two declinations changes sign.
class MundaneContraparallelGenerator : public MundaneParallelsGeneratorBase {
public:
    using MundaneParallelsGeneratorBase::MundaneParallelsGeneratorBase;

protected:
    void ProcessIteration(double currentTime, double previousTime, const Body& firstBody, const Body& secondBody,
                          const BodyPosition& currentFirst, const BodyPosition& currentSecond,
                          const BodyPosition& previousFirst, const BodyPosition& previousSecond,
                          const MundaneParallelEventFactory& eventFactory, std::vector<Event>& events) override;
};

}  // namespace orbalt
