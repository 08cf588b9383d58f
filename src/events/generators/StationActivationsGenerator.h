#pragma once

#include "events/generators/StationActivationsGeneratorBase.h"

namespace orbalt {

// Stations of both directions on natal points: retrograde and direct.
class StationActivationsGenerator : public StationActivationsGeneratorBase {
public:
    using StationActivationsGeneratorBase::StationActivationsGeneratorBase;

protected:
    StationSelection Selection() const override { return StationSelection::Both; }
};

}  // namespace orbalt
