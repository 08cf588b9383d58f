#pragma once

#include "events/generators/StationActivationsGeneratorBase.h"

namespace orbalt {

// Direct stations on natal points only; a retrograde station is not even refined.
class DirectStationActivationGenerator : public StationActivationsGeneratorBase {
public:
    using StationActivationsGeneratorBase::StationActivationsGeneratorBase;

protected:
    StationSelection Selection() const override { return StationSelection::DirectOnly; }
};

}  // namespace orbalt
