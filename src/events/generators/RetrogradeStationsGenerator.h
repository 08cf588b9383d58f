#pragma once

#include "events/generators/MundaneStationsGeneratorBase.h"

namespace orbalt {

// Retrograde stations only; a direct station is not even refined.
class RetrogradeStationsGenerator : public MundaneStationsGeneratorBase {
public:
    using MundaneStationsGeneratorBase::MundaneStationsGeneratorBase;

protected:
    StationSelection Selection() const override { return StationSelection::RetrogradeOnly; }
};

}  // namespace orbalt
