/*
 * Tells the inherited search to look for parallels alone; the orb and the balance test stay those
 * of the base class.
 */
#pragma once

#include "events/generators/BalancedParallelsGeneratorBase.h"
#include "events/generators/ParallelSelection.h"

namespace orbalt {

// Balanced parallels only.
class BalancedParallelGenerator : public BalancedParallelsGeneratorBase {
public:
    using BalancedParallelsGeneratorBase::BalancedParallelsGeneratorBase;

protected:
    ParallelSelection Selection() const override { return ParallelSelection::ParallelsOnly; }
};

}  // namespace orbalt
