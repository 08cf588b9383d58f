#pragma once

#include "events/generators/StationHotspotsGeneratorBase.h"

namespace orbalt {

// Retrograde stations on hotspot degrees only; a direct station is not even refined.
class RetrogradeStationHotspotGenerator : public StationHotspotsGeneratorBase {
public:
    using StationHotspotsGeneratorBase::StationHotspotsGeneratorBase;

protected:
    StationSelection Selection() const override { return StationSelection::RetrogradeOnly; }
};

}  // namespace orbalt
