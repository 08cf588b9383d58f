/*
 * Narrows the shared parallel-activation search to contraparallels by answering the base class's
 * selection hook; constructors are inherited and no state is added.
 */
#pragma once

#include "events/generators/ParallelActivationsGeneratorBase.h"
#include "events/generators/ParallelSelection.h"

namespace orbalt {

// Contraparallel activations only.
class ContraparallelActivationGenerator : public ParallelActivationsGeneratorBase {
public:
    using ParallelActivationsGeneratorBase::ParallelActivationsGeneratorBase;

protected:
    ParallelSelection Selection() const override { return ParallelSelection::ContraparallelsOnly; }
};

}  // namespace orbalt
