#pragma once

#include "events/generators/StationActivationsGeneratorBase.h"

namespace orbalt {

// Retrograde stations on natal points only; a direct station is not even refined.
class RetrogradeStationActivationGenerator : public StationActivationsGeneratorBase {
public:
    using StationActivationsGeneratorBase::StationActivationsGeneratorBase;

protected:
    StationSelection Selection() const override { return StationSelection::RetrogradeOnly; }
};

}  // namespace orbalt
