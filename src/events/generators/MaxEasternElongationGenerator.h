#pragma once

#include "events/generators/MaximumElongationsGeneratorBase.h"

namespace orbalt {

// Reports greatest eastern elongations only.
class MaxEasternElongationGenerator : public MaximumElongationsGeneratorBase {
public:
    using MaximumElongationsGeneratorBase::MaximumElongationsGeneratorBase;

    void ProcessIteration(double current, double previous, const Body& body, const BodyPosition& currentPosition,
                          const BodyPosition& previousPosition, const BodyPosition& currentSunPosition,
                          const BodyPosition& previousSunPosition, const MaximumElongationEventFactory& factory,
                          std::vector<Event>& events) override;
};

}  // namespace orbalt
