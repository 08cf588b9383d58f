/*
 * Narrows the inherited midpoint search to parallels; the natal matching and the orb stay with the
 * base class.
 */
#pragma once

#include "events/generators/ParallelSelection.h"
#include "events/generators/TransitingMidpointParallelsGeneratorBase.h"

namespace orbalt {

// Transiting midpoint parallels only.
class TransitingMidpointParallelGenerator : public TransitingMidpointParallelsGeneratorBase {
public:
    using TransitingMidpointParallelsGeneratorBase::TransitingMidpointParallelsGeneratorBase;

protected:
    // Leaves out crossings at which the two declinations are equal but opposite in sign.
    ParallelSelection Selection() const override { return ParallelSelection::ParallelsOnly; }
};

}  // namespace orbalt
