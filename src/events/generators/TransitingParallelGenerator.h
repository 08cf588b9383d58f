#pragma once

#include "events/generators/ParallelSelection.h"
#include "events/generators/TransitingParallelsGeneratorBase.h"

namespace orbalt {

// Transiting parallels only: the transiting declination reaches the natal one.
class TransitingParallelGenerator : public TransitingParallelsGeneratorBase {
public:
    using TransitingParallelsGeneratorBase::TransitingParallelsGeneratorBase;

protected:
    ParallelSelection Selection() const override { return ParallelSelection::ParallelsOnly; }
};

}  // namespace orbalt
