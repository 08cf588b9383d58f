#pragma once

#include "events/generators/MidpointParallelsGeneratorBase.h"
#include "events/generators/ParallelSelection.h"

namespace orbalt {

// Midpoint parallels and contraparallels. The parallel is tested first; in a step in which
// the pair crosses both, the contraparallel is not examined, even when the third body turns
// out off the midpoint or the filter rejects the parallel.
class MidpointParallelsGenerator : public MidpointParallelsGeneratorBase {
public:
    using MidpointParallelsGeneratorBase::MidpointParallelsGeneratorBase;

protected:
    ParallelSelection Selection() const override { return ParallelSelection::Both; }
};

}  // namespace orbalt
