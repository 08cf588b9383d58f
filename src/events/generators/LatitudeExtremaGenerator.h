#pragma once

#include "events/generators/LatitudeExtremaGeneratorBase.h"

namespace orbalt {

// Latitude (or declination) minima and maxima; the selected kind is applied after the
// clean-up filters, which need both kinds.
class LatitudeExtremaGenerator : public LatitudeExtremaGeneratorBase {
public:
    using LatitudeExtremaGeneratorBase::LatitudeExtremaGeneratorBase;

    void ProcessIteration(const LatitudeExtremumEventFactory& factory, std::vector<ExtremumCandidate>& events,
                          double previous, double current, const Body& body) override;
};

}  // namespace orbalt
