#pragma once

#include "events/generators/BalancedParallelsGeneratorBase.h"
#include "events/generators/ParallelSelection.h"

namespace orbalt {

// Balanced parallels and contraparallels. The parallel is tested first; in a step in which a
// pair crosses both, the contraparallel is not examined, even when the parallel turns out
// unbalanced or filtered out.
class BalancedParallelsGenerator : public BalancedParallelsGeneratorBase {
public:
    using BalancedParallelsGeneratorBase::BalancedParallelsGeneratorBase;

protected:
    ParallelSelection Selection() const override { return ParallelSelection::Both; }
};

}  // namespace orbalt
