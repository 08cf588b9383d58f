/*
 * Makes the shared midpoint scan measure a pair's distance from its next crossing by the
 * difference of the declinations, which is 0 at a parallel.
 */
#pragma once

#include "events/generators/MidpointParallelsGeneratorBase.h"
#include "events/generators/ParallelSelection.h"

namespace orbalt {

// Midpoint parallels only.
class MidpointParallelGenerator : public MidpointParallelsGeneratorBase {
public:
    using MidpointParallelsGeneratorBase::MidpointParallelsGeneratorBase;

protected:
    ParallelSelection Selection() const override { return ParallelSelection::ParallelsOnly; }
};

}  // namespace orbalt
