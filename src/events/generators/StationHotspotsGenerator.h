#pragma once

#include "events/generators/StationHotspotsGeneratorBase.h"

namespace orbalt {

// Stations of both directions on hotspot degrees: retrograde and direct.
class StationHotspotsGenerator : public StationHotspotsGeneratorBase {
public:
    using StationHotspotsGeneratorBase::StationHotspotsGeneratorBase;

protected:
    StationSelection Selection() const override { return StationSelection::Both; }
};

}  // namespace orbalt
