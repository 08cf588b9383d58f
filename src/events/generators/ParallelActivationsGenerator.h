#pragma once

#include "events/generators/ParallelActivationsGeneratorBase.h"

namespace orbalt {

// Parallel and contraparallel activations. The parallel is tested first; in a step in which
// the pair crosses both, only the parallel's activations are reported.
class ParallelActivationsGenerator : public ParallelActivationsGeneratorBase {
public:
    using ParallelActivationsGeneratorBase::ParallelActivationsGeneratorBase;

protected:
    void ProcessIteration(double currentTime, double previousTime, const Body& firstBody, const Body& secondBody,
                          const BodyPosition& currentFirst, const BodyPosition& currentSecond,
                          const BodyPosition& previousFirst, const BodyPosition& previousSecond,
                          const NatalPositions& natalPositions, double transitOrb,
                          const ParallelActivationEventFactory& eventFactory, std::vector<Event>& events) override;
};

}  // namespace orbalt
