#pragma once

#include "events/generators/ParallelSelection.h"
#include "events/generators/TransitingMidpointParallelsGeneratorBase.h"

namespace orbalt {

// Transiting midpoint parallels and contraparallels. The parallel is tested first; in a step
// in which the pair crosses both, only the parallel's activations are reported.
class TransitingMidpointParallelsGenerator : public TransitingMidpointParallelsGeneratorBase {
public:
    using TransitingMidpointParallelsGeneratorBase::TransitingMidpointParallelsGeneratorBase;

protected:
    ParallelSelection Selection() const override { return ParallelSelection::Both; }
};

}  // namespace orbalt
