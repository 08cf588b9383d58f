#pragma once

#include "events/generators/NodalTransitsGeneratorBase.h"

namespace orbalt {

// Reports descending node transits only.
class DescendingNodeTransitsGenerator : public NodalTransitsGeneratorBase {
public:
    using NodalTransitsGeneratorBase::NodalTransitsGeneratorBase;

    void ProcessIteration(double current, double previous, const Body& body, const BodyPosition& currentPosition,
                          const BodyPosition& previousPosition, const NodalTransitEventFactory& factory,
                          std::vector<Event>& events) override;
};

}  // namespace orbalt
