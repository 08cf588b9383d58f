#pragma once

#include "events/generators/TransitingParallelsGeneratorBase.h"

namespace orbalt {

// Transiting contraparallels only: the transiting declination reaches the natal one's
// negative.
class TransitingContraparallelGenerator : public TransitingParallelsGeneratorBase {
public:
    using TransitingParallelsGeneratorBase::TransitingParallelsGeneratorBase;

protected:
    void ProcessIteration(double currentTime, double previousTime, const Body& transitingBody, const Body& natalBody,
                          const BodyPosition& currentTransiting, const BodyPosition& natalPosition,
                          const BodyPosition& previousTransiting, const TransitingParallelEventFactory& eventFactory,
                          std::vector<Event>& events) override;
};

}  // namespace orbalt
