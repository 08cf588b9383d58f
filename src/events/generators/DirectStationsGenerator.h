#pragma once

#include "events/generators/MundaneStationsGeneratorBase.h"

namespace orbalt {

// Direct stations only; a retrograde station is not even refined.
class DirectStationsGenerator : public MundaneStationsGeneratorBase {
public:
    using MundaneStationsGeneratorBase::MundaneStationsGeneratorBase;

protected:
    StationSelection Selection() const override { return StationSelection::DirectOnly; }
};

}  // namespace orbalt
