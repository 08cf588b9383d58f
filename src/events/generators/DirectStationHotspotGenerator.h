#pragma once

#include "events/generators/StationHotspotsGeneratorBase.h"

namespace orbalt {

// Direct stations on hotspot degrees only; a retrograde station is not even refined.
class DirectStationHotspotGenerator : public StationHotspotsGeneratorBase {
public:
    using StationHotspotsGeneratorBase::StationHotspotsGeneratorBase;

protected:
    StationSelection Selection() const override { return StationSelection::DirectOnly; }
};

}  // namespace orbalt
