#pragma once

#include "events/generators/MundaneParallelsGeneratorBase.h"
#include "events/generators/ParallelSelection.h"

namespace orbalt {

// Parallels and contraparallels. The parallel is tested first; in a step in which a pair
// crosses both, only the parallel is reported.
class MundaneParallelsGenerator : public MundaneParallelsGeneratorBase {
public:
    using MundaneParallelsGeneratorBase::MundaneParallelsGeneratorBase;

protected:
    ParallelSelection Selection() const override { return ParallelSelection::Both; }
};

}  // namespace orbalt
