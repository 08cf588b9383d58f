#pragma once

#include "events/generators/SolarLimitTransitsGeneratorBase.h"

namespace orbalt {

// Reports transits and returns at the southern tropical limit only.
class SouthernLimitTransitsGenerator : public SolarLimitTransitsGeneratorBase {
public:
    using SolarLimitTransitsGeneratorBase::SolarLimitTransitsGeneratorBase;

    void ProcessIteration(double current, double previous, const Body& body, const BodyPosition& currentPosition,
                          const BodyPosition& previousPosition, double obliquity,
                          const SolarLimitTransitEventFactory& factory, std::vector<Event>& events) override;
};

}  // namespace orbalt
