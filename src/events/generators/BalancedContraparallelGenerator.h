/*
 * Tells the inherited search to look for contraparallels alone; the orb and the balance test stay
 * those of the base class.
 */
#pragma once

#include "events/generators/BalancedParallelsGeneratorBase.h"
#include "events/generators/ParallelSelection.h"

namespace orbalt {

// Balanced contraparallels only.
class BalancedContraparallelGenerator : public BalancedParallelsGeneratorBase {
public:
    using BalancedParallelsGeneratorBase::BalancedParallelsGeneratorBase;

protected:
    ParallelSelection Selection() const override { return ParallelSelection::ContraparallelsOnly; }
};

}  // namespace orbalt
