/*
 * Makes the shared midpoint scan measure a pair's distance from its next crossing by the sum of
 * the declinations, which is 0 at a contraparallel.
 */
#pragma once

#include "events/generators/MidpointParallelsGeneratorBase.h"
#include "events/generators/ParallelSelection.h"

namespace orbalt {

// Midpoint contraparallels only.
class MidpointContraparallelGenerator : public MidpointParallelsGeneratorBase {
public:
    using MidpointParallelsGeneratorBase::MidpointParallelsGeneratorBase;

protected:
    ParallelSelection Selection() const override { return ParallelSelection::ContraparallelsOnly; }
};

}  // namespace orbalt
