#pragma once

#include "events/generators/ParallelSelection.h"
#include "events/generators/TransitingParallelsGeneratorBase.h"

namespace orbalt {

// Transiting parallels and contraparallels. The parallel is tested first; in a step in which
// a pair crosses both, only the parallel is reported (so a natal declination of 0 yields
// parallels only).
class TransitingParallelsGenerator : public TransitingParallelsGeneratorBase {
public:
    using TransitingParallelsGeneratorBase::TransitingParallelsGeneratorBase;

protected:
    ParallelSelection Selection() const override { return ParallelSelection::Both; }
};

}  // namespace orbalt
