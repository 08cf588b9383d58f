/*
 * Narrows the inherited midpoint search to contraparallels; the natal matching and the orb stay
 * with the base class.
 */
#pragma once

#include "events/generators/ParallelSelection.h"
#include "events/generators/TransitingMidpointParallelsGeneratorBase.h"

namespace orbalt {

// Transiting midpoint contraparallels only.
class TransitingMidpointContraparallelGenerator : public TransitingMidpointParallelsGeneratorBase {
public:
    using TransitingMidpointParallelsGeneratorBase::TransitingMidpointParallelsGeneratorBase;

protected:
    // Leaves out crossings at which the two declinations are equal with the same sign.
    ParallelSelection Selection() const override { return ParallelSelection::ContraparallelsOnly; }
};

}  // namespace orbalt
