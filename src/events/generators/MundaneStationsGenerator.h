#pragma once

#include "events/generators/MundaneStationsGeneratorBase.h"

namespace orbalt {

// Stations of both directions: retrograde and direct.
class MundaneStationsGenerator : public MundaneStationsGeneratorBase {
public:
    using MundaneStationsGeneratorBase::MundaneStationsGeneratorBase;

protected:
    StationSelection Selection() const override { return StationSelection::Both; }
};

}  // namespace orbalt
