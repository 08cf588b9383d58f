#pragma once

#include "events/generators/ParallelActivationsGeneratorBase.h"

namespace orbalt {

// Contraparallel activations only.
class ContraparallelActivationGenerator : public ParallelActivationsGeneratorBase {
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
