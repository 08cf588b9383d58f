#pragma once

#include "events/generators/ParallelActivationsGeneratorBase.h"
#include "events/generators/ParallelSelection.h"

namespace orbalt {

// Parallel and contraparallel activations. The parallel is tested first; in a step in which
// the pair crosses both, only the parallel's activations are reported.
class ParallelActivationsGenerator : public ParallelActivationsGeneratorBase {
public:
    using ParallelActivationsGeneratorBase::ParallelActivationsGeneratorBase;

protected:
    ParallelSelection Selection() const override { return ParallelSelection::Both; }
};

}  // namespace orbalt
