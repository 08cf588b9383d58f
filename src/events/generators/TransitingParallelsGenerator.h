#pragma once

#include "events/generators/TransitingParallelsGeneratorBase.h"

namespace orbalt {

// Transiting parallels and contraparallels. The parallel is tested first; in a step in which
// a pair crosses both, only the parallel is reported (so a natal declination of 0 yields
// parallels only).
class TransitingParallelsGenerator : public TransitingParallelsGeneratorBase {
public:
    using TransitingParallelsGeneratorBase::TransitingParallelsGeneratorBase;

protected:
    void ProcessIteration(double currentTime, double previousTime, const Body& transitingBody, const Body& natalBody,
                          const BodyPosition& currentTransiting, const BodyPosition& natalPosition,
                          const BodyPosition& previousTransiting, const TransitingParallelEventFactory& eventFactory,
                          std::vector<Event>& events) override;
};

}  // namespace orbalt
