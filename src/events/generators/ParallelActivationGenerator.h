/*
 * Narrows the shared activation search to parallels: the inherited scan reads Selection() and then
 * leaves out the contraparallel test.
 */
#pragma once

#include "events/generators/ParallelActivationsGeneratorBase.h"
#include "events/generators/ParallelSelection.h"

namespace orbalt {

// Parallel activations only.
class ParallelActivationGenerator : public ParallelActivationsGeneratorBase {
public:
    using ParallelActivationsGeneratorBase::ParallelActivationsGeneratorBase;

protected:
    ParallelSelection Selection() const override { return ParallelSelection::ParallelsOnly; }
};

}  // namespace orbalt
