#pragma once

#include "events/generators/SpeedExtremaGeneratorBase.h"

namespace orbalt {

// Speed minima and maxima; the selected kind is applied after the clean-up filters, which
// need both kinds.
class SpeedExtremaGenerator : public SpeedExtremaGeneratorBase {
public:
    using SpeedExtremaGeneratorBase::SpeedExtremaGeneratorBase;

    double ProcessIteration(double current, double previous, const Body& body, double previousAcceleration,
                            double derivativeStep, const SpeedExtremumEventFactory& factory,
                            std::vector<ExtremumCandidate>& events) override;
};

}  // namespace orbalt
